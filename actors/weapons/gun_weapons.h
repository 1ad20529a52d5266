#pragma once

#include "actors/bullets/character_bullet.h"
#include "actors/weapons/weapon_base.h"

// The weapons that fire plain bullets, which deal their damage on contact.
namespace ostrel_game {

/// One bullet a shot, spread at random within `variability`.
class AssaultRifleBasic final : public WeaponBase {
 public:
  struct Values {
    std::int32_t shotInterval = 0;
    /// Radians: the full width of the spread.
    float variability = 0;
    BulletParameters bullet;
  };

  AssaultRifleBasic(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
                    EffectList& effects, const Values& values)
      : WeaponBase(std::move(section), owner, bullets, effects), values_(values) {}
  ~AssaultRifleBasic() override;

  HResult LoadResources() override;
  bool Fire(const platform::Vec2& origin, float angle) override;

 private:
  Values values_;
  SoundHandle shotSound_;
};

/// Two volleys of pellets a shot, on two frames, each pellet spread at random.
class ShotGunBasic final : public WeaponBase {
 public:
  struct Values {
    std::int32_t shotInterval = 0;
    float variability = 0;
    /// Pellets a shot, half in each volley.
    std::uint32_t bulletNum = 0;
    BulletParameters bullet;
  };

  ShotGunBasic(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
               EffectList& effects, const Values& values)
      : WeaponBase(std::move(section), owner, bullets, effects), values_(values) {}
  ~ShotGunBasic() override;

  HResult LoadResources() override;
  bool Fire(const platform::Vec2& origin, float angle) override;

 private:
  void FireVolley(const platform::Vec2& origin, float angle);

  Values values_;
  SoundHandle shotSound_;
};

/// One bullet a shot, straight along the aim, that bounces off walls.
class BoundGunBasic final : public WeaponBase {
 public:
  struct Values {
    std::int32_t shotInterval = 0;
    BulletParameters bullet;
  };

  BoundGunBasic(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
                EffectList& effects, const Values& values)
      : WeaponBase(std::move(section), owner, bullets, effects), values_(values) {}
  ~BoundGunBasic() override;

  HResult LoadResources() override;
  bool Fire(const platform::Vec2& origin, float angle) override;

 private:
  Values values_;
  SoundHandle shotSound_;
};

}  // namespace ostrel_game
