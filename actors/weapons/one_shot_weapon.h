#pragma once

#include <utility>

#include "actors/weapons/weapon_base.h"
#include "actors/weapons/weapon_resources.h"

namespace ostrel_game {

/// A weapon whose shot leaves on the first frame of the firing state, which then lasts
/// `shotInterval` frames: the shot sound, one round from the magazine and what `Shoot` sends out.
/// `ValuesType` is the kind's tuning, with its `shotInterval`; `kPaths` its pictures and sound.
template <class ValuesType, const WeaponResources& kPaths>
class OneShotWeapon : public WeaponBase {
 public:
  using Values = ValuesType;

  OneShotWeapon(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
                EffectList& effects, const Values& values)
      : WeaponBase(std::move(section), owner, bullets, effects), values_(values) {}

  [[nodiscard]] HResult LoadResources() override {
    return LoadWeaponResources(kPaths, weaponPicture_, interfacePicture_, shotSound_);
  }
  bool Fire(const platform::Vec2& origin, float angle) override {
    if (counter_ == 1) {
      shotSound_.Play();
      Shoot(origin, angle);
      --ammo_;
    }
    return counter_ < values_.shotInterval;
  }

 protected:
  /// What one shot sends out from `origin` (pixels) along `angle`.
  virtual void Shoot(const platform::Vec2& origin, float angle) = 0;

  Values values_;
  SoundHandle shotSound_;
};

}  // namespace ostrel_game
