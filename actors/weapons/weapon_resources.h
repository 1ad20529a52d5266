#pragma once

#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/result.h"

namespace ostrel_game {

/// The pictures and shot sound that each kind of weapon loads.
struct WeaponResources {
  const char* weaponPicture;
  const char* interfacePicture;
  const char* shotSound;
};

/// Loads the three in order; E_FAIL at the first that cannot be loaded.
inline HResult LoadWeaponResources(const WeaponResources& paths, TextureHandle& weaponPicture,
                                   TextureHandle& interfacePicture, SoundHandle& shotSound) {
  if (Failed(weaponPicture.Load(paths.weaponPicture)) ||
      Failed(interfacePicture.Load(paths.interfacePicture)) ||
      Failed(shotSound.Load(paths.shotSound))) {
    return E_FAIL;
  }
  return S_OK;
}

}  // namespace ostrel_game
