#include "actors/bullets/character_bullet_manager.h"

#include <array>

#include "actors/bullets/bound_bullet.h"
#include "actors/bullets/mine_bullet.h"
#include "actors/bullets/missile_bullet.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/bullets/rocket_bullet.h"

namespace ostrel_game {
namespace {

struct BulletClass {
  HResult (*load)();
  void (*release)();
};

/// In the order of loading and of releasing.
constexpr std::array kBulletClasses = {
    BulletClass{&NormalBullet::LoadResources, &NormalBullet::ReleaseResources},
    BulletClass{&BoundBullet::LoadResources, &BoundBullet::ReleaseResources},
    BulletClass{&RocketBullet::LoadResources, &RocketBullet::ReleaseResources},
    BulletClass{&MissileBullet1::LoadResources, &MissileBullet1::ReleaseResources},
    BulletClass{&MineBullet::LoadResources, &MineBullet::ReleaseResources},
};

}  // namespace

CharacterBulletManager::~CharacterBulletManager() {
  for (const BulletClass& bullet : kBulletClasses) bullet.release();
  Clear();
}

HResult CharacterBulletManager::LoadResources() {
  Clear();
  HResult result = S_OK;
  for (const BulletClass& bullet : kBulletClasses) {
    if (Failed(bullet.load())) result = E_FAIL;
  }
  return result;
}

}  // namespace ostrel_game
