#include "actors/weapons/gun_weapons.h"

#include "actors/bullets/bound_bullet.h"
#include "actors/bullets/character_bullet_manager.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/weapons/weapon_resources.h"
#include "engine/random.h"

namespace ostrel_game {
namespace {

/// The players' rounds glow blue.
constexpr platform::Color kBulletColor = platform::ColorArgb(255, 100, 100, 255);

constexpr WeaponResources kAssaultRifle{"data/texture/weapon_assaultrifle.png",
                                        "data/texture/weaponinterface_assaultrifle.png",
                                        "data/sound/se_assaultrifle_shot1.wav"};
constexpr WeaponResources kShotGun{"data/texture/weapon_shotgun.png",
                                   "data/texture/weaponinterface_shotgun.png",
                                   "data/sound/se_shotgun_shot1.wav"};
constexpr WeaponResources kBoundGun{"data/texture/weapon_boundgun.png",
                                    "data/texture/weaponinterface_boundgun.png",
                                    "data/sound/se_boundgun_shot1.wav"};

/// Uniform within half of `variability` on either side of the aim.
float Spread(float angle, float variability) {
  const auto draw = static_cast<float>(RandomUnit::Next());
  return angle + draw * variability - variability * 0.5f;
}

}  // namespace

AssaultRifleBasic::~AssaultRifleBasic() = default;

HResult AssaultRifleBasic::LoadResources() {
  return LoadWeaponResources(kAssaultRifle, weaponPicture_, interfacePicture_, shotSound_);
}

bool AssaultRifleBasic::Fire(const platform::Vec2& origin, float angle) {
  if (counter_ == 1) {
    shotSound_.Play();
    bullets_->Add(NormalBullet::CreateShared(values_.bullet, kBulletColor, OwnerBody()), origin,
                  Spread(angle, values_.variability));
    --ammo_;
  }
  return counter_ < values_.shotInterval;
}

ShotGunBasic::~ShotGunBasic() = default;

HResult ShotGunBasic::LoadResources() {
  return LoadWeaponResources(kShotGun, weaponPicture_, interfacePicture_, shotSound_);
}

void ShotGunBasic::FireVolley(const platform::Vec2& origin, float angle) {
  for (std::uint32_t pellet = 0; pellet < values_.bulletNum / 2; ++pellet) {
    bullets_->Add(NormalBullet::CreateShared(values_.bullet, kBulletColor, OwnerBody()), origin,
                  Spread(angle, values_.variability));
  }
}

bool ShotGunBasic::Fire(const platform::Vec2& origin, float angle) {
  if (counter_ == 1) {
    shotSound_.Play();
    FireVolley(origin, angle);
    --ammo_;
  } else if (counter_ == 2) {
    // The second half of the shot, from wherever the character has got to.
    FireVolley(origin, angle);
  }
  // The last shot of a magazine ends at once, without its second volley.
  return counter_ < values_.shotInterval && ammo_ > 0;
}

BoundGunBasic::~BoundGunBasic() = default;

HResult BoundGunBasic::LoadResources() {
  return LoadWeaponResources(kBoundGun, weaponPicture_, interfacePicture_, shotSound_);
}

bool BoundGunBasic::Fire(const platform::Vec2& origin, float angle) {
  if (counter_ == 1) {
    shotSound_.Play();
    bullets_->Add(BoundBullet::CreateShared(values_.bullet, OwnerBody()), origin, angle);
    --ammo_;
  }
  return counter_ < values_.shotInterval;
}

}  // namespace ostrel_game
