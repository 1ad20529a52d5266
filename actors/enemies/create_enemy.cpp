/*
 * Turns an enemy type into a running enemy in two steps. A switch picks the concrete class and
 * takes an instance from that class's pool; the common start call then hands it the physics world,
 * the places for its shots, effects and drops, and its position.
 */
#include "actors/enemies/create_enemy.h"

#include "actors/enemies/general_enemy.h"
#include "actors/enemies/medama_enemy.h"
#include "actors/enemies/medamas_ubordinate_enemy.h"
#include "actors/enemies/pooled.h"
#include "actors/enemies/sira_yuki_enemy.h"
#include "actors/enemies/snow_slave_enemy.h"

namespace ostrel_game {
namespace {

std::shared_ptr<EnemyBase> Make(EnemyType type, const DifficultyLevel& level,
                                const ParameterFile& file) {
  switch (type) {
    case EnemyType::GeneralEnemy:
      return CreatePooled<GeneralEnemy>(level, file);
    case EnemyType::MedamaEnemy:
      return CreatePooled<MedamaEnemy>(level, file);
    case EnemyType::MedamasUbordinateEnemy:
      return CreatePooled<MedamasUbordinateEnemy>(level, file);
    case EnemyType::SnowSlaveBurst:
      // Both snow slave types are made from one class; the leading 0 or 1 is all that tells them
      // apart here.
      return CreatePooled<SnowSlaveEnemy>(0, level, file);
    case EnemyType::SnowSlaveFan:
      return CreatePooled<SnowSlaveEnemy>(1, level, file);
    case EnemyType::SiraYukiEnemy:
      return CreatePooled<SiraYukiEnemy>(level, file);
  }
  // Reached only by a value that no case handles.
  return {};
}

}  // namespace

std::shared_ptr<EnemyBase> CreateEnemy(EnemyType type, const DifficultyLevel& level,
                                       box2d::Box2DManager& world, EnemyBulletManager& enemyBullets,
                                       EffectList& effects, ObjectManager& objects,
                                       const platform::Vec2& position, const ParameterFile& file) {
  std::shared_ptr<EnemyBase> enemy = Make(type, level, file);
  // An empty pointer skips the start and goes back to the caller, which has to test it before use,
  // as EnemyGroup::SpawnMembers does.
  if (enemy) enemy->Start(world, enemyBullets, effects, objects, position);
  return enemy;
}

}  // namespace ostrel_game
