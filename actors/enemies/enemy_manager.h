#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "actors/enemies/enemy_base.h"
#include "actors/enemies/enemy_group.h"
#include "actors/enemies/enemy_spawn_object.h"
#include "actors/enemies/enemy_type.h"
#include "platform/result.h"

namespace ostrel_game {

/// A stage's enemy groups and spawners, and the pictures and sounds every enemy class shares.
/// The bosses of the stage scripts are not in it.
class EnemyManager {
 public:
  /// Its enemies and spawners are made at `level`. None of the four is owned; all outlive the
  /// manager.
  EnemyManager(const DifficultyLevel& level, box2d::Box2DManager& world,
               EnemyBulletManager& enemyBullets, EffectList& effects, ObjectManager& objects)
      : level_(level),
        world_(&world),
        enemyBullets_(&enemyBullets),
        objects_(&objects),
        effects_(&effects) {}
  EnemyManager(const EnemyManager&) = delete;
  EnemyManager& operator=(const EnemyManager&) = delete;
  /// Releases every shared picture and sound, then the spawners, then the groups.
  ~EnemyManager();

  /// At every stage initialisation, also on a retry: empties both lists, then loads what each
  /// enemy class shares. E_FAIL at the first class that cannot load.
  [[nodiscard]] HResult LoadResources();
  /// Removes every group and spawner, their enemies with them.
  void Clear();

  /// Updates every group, then every spawner, and drops the finished ones.
  void Update(const EnemyBase::Players& players);
  /// A leader at `position` (pixels) and `extraCount` members around it.
  void AddGroup(const platform::Vec2& position, EnemyType type, std::int32_t extraCount);
  void AddSpawnObject(const platform::Vec2& position, float angle);

  /// Each group draws itself with `EnemyGroup::Draw`; these draw the spawners in `viewCells`.
  void DrawSpawnObjects(const platform::Rect& viewCells, platform::SpriteBatch& sprite,
                        const platform::Matrix& view) const;

  /// Leaders and members, dying ones included, and spawners.
  std::uint32_t CountLiveEnemies() const;

  const DifficultyLevel& Level() const { return level_; }
  const std::list<std::shared_ptr<EnemyGroup>>& Groups() const { return groups_; }
  const std::list<std::shared_ptr<EnemySpawnObject>>& SpawnObjects() const { return spawnObjects_; }

 private:
  std::list<std::shared_ptr<EnemyGroup>> groups_;
  std::list<std::shared_ptr<EnemySpawnObject>> spawnObjects_;
  DifficultyLevel level_;
  box2d::Box2DManager* world_;
  EnemyBulletManager* enemyBullets_;
  ObjectManager* objects_;
  EffectList* effects_;
};

}  // namespace ostrel_game
