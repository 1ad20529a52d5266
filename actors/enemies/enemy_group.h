#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "actors/enemies/enemy_base.h"
#include "actors/enemies/enemy_type.h"
#include "platform/geometry.h"

namespace ostrel_game {

/// A leader and its members: the way ordinary enemies come into a stage. The group is finished
/// once neither is left.
class EnemyGroup {
 public:
  /// Its enemies are made at `level`. None of the four is owned.
  EnemyGroup(const DifficultyLevel& level, box2d::Box2DManager& world,
             EnemyBulletManager& enemyBullets, EffectList& effects, ObjectManager& objects)
      : level_(level),
        world_(&world),
        enemyBullets_(&enemyBullets),
        effects_(&effects),
        objects_(&objects) {}
  EnemyGroup(const EnemyGroup&) = delete;
  EnemyGroup& operator=(const EnemyGroup&) = delete;
  /// The members go first, then the leader.
  ~EnemyGroup();

  /// Makes the leader exactly at `position`, unless there already is one.
  void SpawnLeader(EnemyType type, const platform::Vec2& position);
  /// Makes `count` members, each somewhere within 50 pixels of `centre` on either axis. None for
  /// a count of 0 or less.
  void SpawnMembers(EnemyType type, const platform::Vec2& centre, std::int32_t count);

  /// Updates the leader, then each member; offers each one that still has hit points to every
  /// player as a lock-on target; drops those that report themselves finished. False once the
  /// group is empty.
  bool Update(const EnemyBase::Players& players);
  /// Draws the enemies whose position, in cells of 64 pixels, lies in `viewCells`, its edges
  /// included.
  void Draw(const platform::Rect& viewCells, platform::SpriteBatch& sprite,
            const platform::Matrix& view) const;

  /// Empty once the leader is gone.
  const std::shared_ptr<EnemyBase>& GetLeader() const { return leader_; }
  /// In the order they were made.
  const std::list<std::shared_ptr<EnemyBase>>& Members() const { return members_; }

 private:
  std::shared_ptr<EnemyBase> Create(EnemyType type, const platform::Vec2& position) const;

  DifficultyLevel level_;
  box2d::Box2DManager* world_;
  EnemyBulletManager* enemyBullets_;
  EffectList* effects_;
  ObjectManager* objects_;
  std::shared_ptr<EnemyBase> leader_;
  std::list<std::shared_ptr<EnemyBase>> members_;
};

/// Whether `position` (pixels) lies in `cells`, counted in cells of 64 pixels, edges included.
bool InViewCells(const platform::Rect& cells, const platform::Vec2& position);

}  // namespace ostrel_game
