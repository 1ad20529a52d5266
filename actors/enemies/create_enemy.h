#pragma once

#include <memory>

#include "actors/enemies/enemy_base.h"
#include "actors/enemies/enemy_type.h"

namespace ostrel_game {

/// Makes the enemy of `type` at `level` from its class's pool, with the hit points of `file`, and
/// starts it at `position` (pixels). Empty for a type that names no enemy, and when the pool can
/// give no memory.
std::shared_ptr<EnemyBase> CreateEnemy(EnemyType type, const DifficultyLevel& level,
                                       box2d::Box2DManager& world, EnemyBulletManager& enemyBullets,
                                       EffectList& effects, ObjectManager& objects,
                                       const platform::Vec2& position,
                                       const ParameterFile& file = ParameterFile::Instance());

}  // namespace ostrel_game
