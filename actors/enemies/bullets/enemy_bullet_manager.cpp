/*
 * Loads and releases the shared pictures and sounds of the enemy bullet classes through one table,
 * so a class has to be listed there to get either.
 */
#include "actors/enemies/bullets/enemy_bullet_manager.h"

#include <array>

#include "actors/enemies/bullets/enemy_bullets.h"

namespace ostrel_game {
namespace {

/// In the order of loading.
constexpr std::array kBulletClasses = {
    kResourcesOf<EnemyNormalBullet>, kResourcesOf<EnemyLaserBullet>, kResourcesOf<EnemyShakeBullet>,
    kResourcesOf<EnemySnowBullet1>,  kResourcesOf<EnemySnowBullet>,
};

}  // namespace

EnemyBulletManager::~EnemyBulletManager() { ReleaseClasses(kBulletClasses); }

HResult EnemyBulletManager::LoadResources() { return LoadClasses(kBulletClasses); }

}  // namespace ostrel_game
