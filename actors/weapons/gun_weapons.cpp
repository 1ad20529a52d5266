#include "actors/weapons/gun_weapons.h"

#include "actors/bullets/bound_bullet.h"
#include "actors/bullets/character_bullet_manager.h"
#include "actors/bullets/normal_bullet.h"
#include "engine/random.h"

namespace ostrel_game {
namespace {

/// The players' rounds glow blue.
constexpr platform::Color kBulletColor = platform::ColorArgb(255, 100, 100, 255);

/// Uniform within half of `variability` on either side of the aim.
float Spread(float angle, float variability) {
  const auto draw = static_cast<float>(RandomUnit::Next());
  return angle + draw * variability - variability * 0.5f;
}

}  // namespace

void AssaultRifleBasic::Shoot(const platform::Vec2& origin, float angle) {
  bullets_->Add(NormalBullet::CreateShared(values_.bullet, kBulletColor, OwnerBody()), origin,
                Spread(angle, values_.variability));
}

void ShotGunBasic::Shoot(const platform::Vec2& origin, float angle) {
  for (std::uint32_t pellet = 0; pellet < values_.bulletNum / 2; ++pellet) {
    bullets_->Add(NormalBullet::CreateShared(values_.bullet, kBulletColor, OwnerBody()), origin,
                  Spread(angle, values_.variability));
  }
}

bool ShotGunBasic::Fire(const platform::Vec2& origin, float angle) {
  const bool goesOn = OneShotWeapon::Fire(origin, angle);
  // The second half of the shot, from wherever the character has got to.
  if (counter_ == 2) Shoot(origin, angle);
  // The last shot of a magazine ends at once, without its second volley.
  return goesOn && ammo_ > 0;
}

void BoundGunBasic::Shoot(const platform::Vec2& origin, float angle) {
  bullets_->Add(BoundBullet::CreateShared(values_.bullet, OwnerBody()), origin, angle);
}

}  // namespace ostrel_game
