/*
 * Gathers the asset paths of six weapon kinds as compile-time constants and turns any one set into
 * loaded handles. The caller picks a constant and passes in its own two texture handles and one
 * sound handle, which the loader fills in place. Nothing is loaded until that call, and no state
 * is kept here between calls.
 */
#pragma once

#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/result.h"

namespace ostrel_game {

/// The pictures and shot sound that each kind of weapon loads.
struct WeaponResources {
  // Borrowed pointers that the structure never frees; the constants below point at string
  // literals, which last as long as the program.
  const char* weaponPicture;
  const char* interfacePicture;
  const char* shotSound;
};

// Each kind's.
inline constexpr WeaponResources kAssaultRifle{"data/texture/weapon_assaultrifle.png",
                                               "data/texture/weaponinterface_assaultrifle.png",
                                               "data/sound/se_assaultrifle_shot1.wav"};
inline constexpr WeaponResources kShotGun{"data/texture/weapon_shotgun.png",
                                          "data/texture/weaponinterface_shotgun.png",
                                          "data/sound/se_shotgun_shot1.wav"};
inline constexpr WeaponResources kBoundGun{"data/texture/weapon_boundgun.png",
                                           "data/texture/weaponinterface_boundgun.png",
                                           "data/sound/se_boundgun_shot1.wav"};
inline constexpr WeaponResources kRocketLauncher{"data/texture/weapon_rocketlauncher.png",
                                                 "data/texture/weaponinterface_rocketlauncher.png",
                                                 "data/sound/se_rocketlauncher_shot1.wav"};
inline constexpr WeaponResources kMissile{"data/texture/weapon_missile.png",
                                          "data/texture/weaponinterface_missile.png",
                                          "data/sound/se_missile_shot1.wav"};
// The mine's sound breaks the `_shot1` naming of the other five, so a path cannot be derived from
// the weapon's name.
inline constexpr WeaponResources kMine{"data/texture/weapon_mine.png",
                                       "data/texture/weaponinterface_mine.png",
                                       "data/sound/se_set.wav"};

/// Loads the three in order; E_FAIL at the first that cannot be loaded.
[[nodiscard]] inline HResult LoadWeaponResources(const WeaponResources& paths,
                                                 TextureHandle& weaponPicture,
                                                 TextureHandle& interfacePicture,
                                                 SoundHandle& shotSound) {
  // The `||` chain stops at the first failure: if the interface picture fails, the sound is not
  // attempted and the weapon picture's handle is not released here.
  if (Failed(weaponPicture.Load(paths.weaponPicture)) ||
      Failed(interfacePicture.Load(paths.interfacePicture)) ||
      Failed(shotSound.Load(paths.shotSound))) {
    return E_FAIL;
  }
  return S_OK;
}

}  // namespace ostrel_game
