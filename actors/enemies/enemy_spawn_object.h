#pragma once

#include <cstdint>
#include <memory>

#include "actors/enemies/enemy_type.h"
#include "engine/object_on_pool.h"
#include "engine/texture_manager.h"
#include "platform/geometry.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/physics/body.h"
#include "stage/physics/box2d_manager.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game {

class EffectList;
class EnemyManager;

/// A glowing gate that sends out a group of enemies whenever the stage runs short of them, until
/// the players break it. It stands still and has no shield.
class EnemySpawnObject final : public box2d::ObjectOnBox2D,
                               public varnellibrary::ObjectOnPool<EnemySpawnObject> {
 public:
  /// At `position` (pixels) and `angle`, as hard as the manager's level. None of the three is
  /// owned; all outlive the spawner.
  EnemySpawnObject(const platform::Vec2& position, float angle, box2d::Box2DManager& world,
                   EnemyManager& manager, EffectList& effects);

  /// The two pictures that every spawner shares; the `EnemyManager` loads them for a stage.
  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  /// One world tick: sends out a group when it may; false once it is broken.
  bool Update();
  /// In a batch of its own, additive.
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const;

  void BeginContact(box2d::ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithEnemySpawnObject(*this, info);
  }
  void PostSolve(box2d::ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.PostSolveWithEnemySpawnObject(*this, info);
  }
  void PostSolveWithBullet(BulletBase& bullet, const box2d::ContactInfo& info) override;
  /// The body stands still, so the impulse is lost.
  void HitByExplosion(float impulseX, float impulseY, int damage) override;
  void HitByCharacterAttack(int damage) override;

  std::int32_t HitPoint() const { return hitPoint_; }
  /// Frames of the red flash still to come.
  std::int32_t HitTimer() const { return hitTimer_; }
  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }
  platform::Vec2 Position() const;

 private:
  void TakeDamage(int damage);

  static inline TextureHandle picture_;
  static inline TextureHandle aura_;
  static const box2d::FixtureTemplate kFixture;

  std::shared_ptr<box2d::Body> body_;
  std::int32_t animationCounter_ = 0;
  std::int32_t spawnCooldown_ = 0;
  std::int32_t hitTimer_ = 0;
  EnemyType enemyType_ = EnemyType::GeneralEnemy;
  std::int32_t hitPoint_;
  EffectList* effects_;
  EnemyManager* manager_;
};

}  // namespace ostrel_game
