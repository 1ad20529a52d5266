#pragma once

#include "actors/bullets/mine_bullet.h"
#include "actors/bullets/missile_bullet.h"
#include "actors/bullets/rocket_bullet.h"
#include "actors/weapons/weapon_base.h"

// The weapons whose bullets do their damage by exploding, which hurts their shooter too.
namespace ostrel_game {

/// One rocket a shot, straight along the aim, with a muzzle flash.
class RocketLauncherBasic final : public WeaponBase {
 public:
  struct Values {
    std::int32_t shotInterval = 0;
    RocketParameters rocket;
  };

  RocketLauncherBasic(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
                      EffectList& effects, const Values& values)
      : WeaponBase(std::move(section), owner, bullets, effects), values_(values) {}
  ~RocketLauncherBasic() override;

  HResult LoadResources() override;
  bool Fire(const platform::Vec2& origin, float angle) override;

 private:
  Values values_;
  SoundHandle shotSound_;
};

/// One homing missile a shot, at the enemy the owner has locked on to, with a muzzle flash.
class MissileBasic final : public WeaponBase {
 public:
  struct Values {
    std::int32_t shotInterval = 0;
    MissileParameters missile;
  };

  MissileBasic(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
               EffectList& effects, const Values& values)
      : WeaponBase(std::move(section), owner, bullets, effects), values_(values) {}
  ~MissileBasic() override;

  HResult LoadResources() override;
  bool Fire(const platform::Vec2& origin, float angle) override;

 private:
  Values values_;
  SoundHandle shotSound_;
};

/// One mine a shot, laid at the muzzle.
class MineBasic final : public WeaponBase {
 public:
  struct Values {
    std::int32_t shotInterval = 0;
    MineParameters mine;
  };

  MineBasic(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
            EffectList& effects, const Values& values)
      : WeaponBase(std::move(section), owner, bullets, effects), values_(values) {}
  ~MineBasic() override;

  HResult LoadResources() override;
  bool Fire(const platform::Vec2& origin, float angle) override;

 private:
  Values values_;
  SoundHandle shotSound_;
};

}  // namespace ostrel_game
