#include "actors/enemies/bullets/enemy_bullet_manager.h"

#include <array>

#include "actors/enemies/bullets/enemy_bullets.h"

namespace ostrel_game {
namespace {

struct BulletClass {
  HResult (*load)();
  void (*release)();
};

/// In the order of loading.
constexpr std::array kBulletClasses = {
    BulletClass{&EnemyNormalBullet::LoadResources, &EnemyNormalBullet::ReleaseResources},
    BulletClass{&EnemyLaserBullet::LoadResources, &EnemyLaserBullet::ReleaseResources},
    BulletClass{&EnemyShakeBullet::LoadResources, &EnemyShakeBullet::ReleaseResources},
    BulletClass{&EnemySnowBullet1::LoadResources, &EnemySnowBullet1::ReleaseResources},
    BulletClass{&EnemySnowBullet::LoadResources, &EnemySnowBullet::ReleaseResources},
};

}  // namespace

EnemyBulletManager::~EnemyBulletManager() {
  for (const BulletClass& bullet : kBulletClasses) bullet.release();
  Clear();
}

HResult EnemyBulletManager::LoadResources() {
  Clear();
  for (const BulletClass& bullet : kBulletClasses) {
    if (Failed(bullet.load())) return E_FAIL;
  }
  return S_OK;
}

}  // namespace ostrel_game
