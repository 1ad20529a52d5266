/*
 * Hands the bullet classes of the players' side to the base manager, through one table used for
 * both loading and releasing.
 */
#include "actors/bullets/character_bullet_manager.h"

#include <array>

#include "actors/bullets/bound_bullet.h"
#include "actors/bullets/mine_bullet.h"
#include "actors/bullets/missile_bullet.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/bullets/rocket_bullet.h"

namespace ostrel_game {
namespace {

/// In the order of loading and of releasing.
constexpr std::array kBulletClasses = {
    kResourcesOf<NormalBullet>,   kResourcesOf<BoundBullet>, kResourcesOf<RocketBullet>,
    kResourcesOf<MissileBullet1>, kResourcesOf<MineBullet>,
};

}  // namespace

// Releases every class in the table, also after a load that failed part-way.
CharacterBulletManager::~CharacterBulletManager() { ReleaseClasses(kBulletClasses); }

HResult CharacterBulletManager::LoadResources() { return LoadClasses(kBulletClasses); }

}  // namespace ostrel_game
