#include "actors/weapons/explosive_weapons.h"

#include "actors/bullets/character_bullet_manager.h"
#include "actors/effects/effect_list.h"
#include "actors/effects/sheet_effects.h"
#include "actors/weapons/weapon_resources.h"

namespace ostrel_game {
namespace {

constexpr WeaponResources kRocketLauncher{"data/texture/weapon_rocketlauncher.png",
                                          "data/texture/weaponinterface_rocketlauncher.png",
                                          "data/sound/se_rocketlauncher_shot1.wav"};
constexpr WeaponResources kMissile{"data/texture/weapon_missile.png",
                                   "data/texture/weaponinterface_missile.png",
                                   "data/sound/se_missile_shot1.wav"};
constexpr WeaponResources kMine{"data/texture/weapon_mine.png",
                                "data/texture/weaponinterface_mine.png", "data/sound/se_set.wav"};

/// The launchers share the muzzle flash's picture: the first to load it holds it, and whichever
/// goes first lets it go, which is only at the end of the stage.
HResult LoadLauncher(const WeaponResources& paths, TextureHandle& weaponPicture,
                     TextureHandle& interfacePicture, SoundHandle& shotSound) {
  if (Failed(LoadWeaponResources(paths, weaponPicture, interfacePicture, shotSound))) {
    return E_FAIL;
  }
  return Shot1::Picture.Load();
}

void AddMuzzleFlash(EffectList& effects, const platform::Vec2& origin, float angle) {
  effects.Add(std::make_shared<Shot1>(origin.x, origin.y, angle));
}

}  // namespace

RocketLauncherBasic::~RocketLauncherBasic() { Shot1::Picture.Release(); }

HResult RocketLauncherBasic::LoadResources() {
  return LoadLauncher(kRocketLauncher, weaponPicture_, interfacePicture_, shotSound_);
}

bool RocketLauncherBasic::Fire(const platform::Vec2& origin, float angle) {
  if (counter_ == 1) {
    shotSound_.Play();
    bullets_->Add(RocketBullet::CreateShared(values_.rocket, OwnerBody()), origin, angle);
    AddMuzzleFlash(*effects_, origin, angle);
    --ammo_;
  }
  return counter_ < values_.shotInterval;
}

MissileBasic::~MissileBasic() { Shot1::Picture.Release(); }

HResult MissileBasic::LoadResources() {
  return LoadLauncher(kMissile, weaponPicture_, interfacePicture_, shotSound_);
}

bool MissileBasic::Fire(const platform::Vec2& origin, float angle) {
  if (counter_ == 1) {
    shotSound_.Play();
    bullets_->Add(MissileBullet1::CreateShared(values_.missile, OwnerBody(), OwnerTarget()), origin,
                  angle);
    AddMuzzleFlash(*effects_, origin, angle);
    --ammo_;
  }
  return counter_ < values_.shotInterval;
}

MineBasic::~MineBasic() = default;

HResult MineBasic::LoadResources() {
  return LoadWeaponResources(kMine, weaponPicture_, interfacePicture_, shotSound_);
}

bool MineBasic::Fire(const platform::Vec2& origin, float angle) {
  if (counter_ == 1) {
    shotSound_.Play();
    bullets_->Add(MineBullet::CreateShared(values_.mine, OwnerBody()), origin, angle);
    --ammo_;
  }
  return counter_ < values_.shotInterval;
}

}  // namespace ostrel_game
