#pragma once

#include "actors/bullets/character_bullet.h"
#include "actors/weapons/one_shot_weapon.h"

// The weapons that fire plain bullets, which deal their damage on contact.
namespace ostrel_game {

struct AssaultRifleValues {
  std::int32_t shotInterval = 0;
  /// Radians: the full width of the spread.
  float variability = 0;
  BulletParameters bullet;
};

/// One bullet a shot, spread at random within `variability`.
class AssaultRifleBasic final : public OneShotWeapon<AssaultRifleValues, kAssaultRifle> {
 public:
  using OneShotWeapon::OneShotWeapon;

 private:
  void Shoot(const platform::Vec2& origin, float angle) override;
};

struct ShotGunValues {
  std::int32_t shotInterval = 0;
  float variability = 0;
  /// Pellets a shot, half in each volley.
  std::uint32_t bulletNum = 0;
  BulletParameters bullet;
};

/// Two volleys of pellets a shot, on two frames, each pellet spread at random.
class ShotGunBasic final : public OneShotWeapon<ShotGunValues, kShotGun> {
 public:
  using OneShotWeapon::OneShotWeapon;

  bool Fire(const platform::Vec2& origin, float angle) override;

 private:
  /// One volley.
  void Shoot(const platform::Vec2& origin, float angle) override;
};

struct BoundGunValues {
  std::int32_t shotInterval = 0;
  BulletParameters bullet;
};

/// One bullet a shot, straight along the aim, that bounces off walls.
class BoundGunBasic final : public OneShotWeapon<BoundGunValues, kBoundGun> {
 public:
  using OneShotWeapon::OneShotWeapon;

 private:
  void Shoot(const platform::Vec2& origin, float angle) override;
};

}  // namespace ostrel_game
