#include "actors/enemies/create_enemy.h"

#include "actors/enemies/general_enemy.h"
#include "actors/enemies/medama_enemy.h"
#include "actors/enemies/medamas_ubordinate_enemy.h"
#include "actors/enemies/pooled.h"
#include "actors/enemies/sira_yuki_enemy.h"
#include "actors/enemies/snow_slave_enemy.h"

namespace ostrel_game {
namespace {

std::shared_ptr<EnemyBase> Make(EnemyType type) {
  switch (type) {
    case EnemyType::GeneralEnemy:
      return CreatePooled<GeneralEnemy>();
    case EnemyType::MedamaEnemy:
      return CreatePooled<MedamaEnemy>();
    case EnemyType::MedamasUbordinateEnemy:
      return CreatePooled<MedamasUbordinateEnemy>();
    case EnemyType::SnowSlaveBurst:
      return CreatePooled<SnowSlaveEnemy>(0);
    case EnemyType::SnowSlaveFan:
      return CreatePooled<SnowSlaveEnemy>(1);
    case EnemyType::SiraYukiEnemy:
      return CreatePooled<SiraYukiEnemy>();
  }
  return {};
}

}  // namespace

std::shared_ptr<EnemyBase> CreateEnemy(EnemyType type, box2d::Box2DManager& world,
                                       EnemyBulletManager& enemyBullets, EffectList& effects,
                                       ObjectManager& objects, const platform::Vec2& position) {
  std::shared_ptr<EnemyBase> enemy = Make(type);
  if (enemy) enemy->Start(world, enemyBullets, effects, objects, position);
  return enemy;
}

}  // namespace ostrel_game
