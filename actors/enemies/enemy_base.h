#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "actors/round_body_tuning.h"
#include "engine/difficulty.h"
#include "platform/geometry.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/physics/body.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game {

namespace box2d {
class Box2DManager;
}

class CharacterBase;
class EffectList;
class EnemyBulletManager;
class ObjectManager;

/// Every enemy and boss: a body, hit points, and a shield that takes every hit first while it
/// lasts. A bullet, a blast or a special attack hurts it by the same rule; the concrete enemy
/// decides in its update what becomes of it.
///
/// It is made (from its class's pool, or by a stage script for a boss), then started once, updated
/// once a world tick until its update reports it finished, and drawn in every view that shows it.
class EnemyBase : public box2d::ObjectOnBox2D {
 public:
  /// The stage's players, player 1 first.
  using Players = std::vector<std::shared_ptr<CharacterBase>>;

  EnemyBase(const EnemyBase&) = delete;
  EnemyBase& operator=(const EnemyBase&) = delete;
  /// Releases the body.
  virtual ~EnemyBase() = default;

  /// Makes the body at `position` (pixels) and keeps where shots, drops and effects go. None of
  /// the four is owned; all outlive the enemy.
  virtual void Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets,
                     EffectList& effects, ObjectManager& objects,
                     const platform::Vec2& position) = 0;
  /// One world tick; false once the enemy is finished and is to be dropped.
  virtual bool Update(const Players& players) = 0;
  virtual void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const = 0;

  void BeginContact(box2d::ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithEnemy(*this, info);
  }
  void PostSolve(box2d::ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.PostSolveWithEnemy(*this, info);
  }
  /// The bullet's attack power, by the damage rule.
  void PostSolveWithBullet(BulletBase& bullet, const box2d::ContactInfo& info) final;
  /// The damage rule, then the impulse (physics units) at the body's origin.
  void HitByExplosion(float impulseX, float impulseY, int damage) override;
  /// A white spark on the enemy, then the damage rule.
  void HitByCharacterAttack(int damage) final;

  std::int32_t MaxHitPoint() const { return maxHitPoint_; }
  /// 0 or less once the enemy is dying.
  std::int32_t HitPoint() const { return hitPoint_; }
  /// Takes the hits while above 0.
  std::int32_t Shield() const { return shield_; }
  /// Empty until `Start` has made it.
  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }
  /// The body's position in pixels; the origin while there is no body.
  platform::Vec2 Position() const;

 protected:
  /// `maxHitPoint` as the class's key and the difficulty give it (`ScaledHitPoint`).
  explicit EnemyBase(std::int32_t maxHitPoint)
      : maxHitPoint_(maxHitPoint), hitPoint_(maxHitPoint) {}

  /// The hit points under `key` of `file`, times the difficulty's factor.
  static std::int32_t ScaledHitPoint(const char* key, const DifficultyLevel& level,
                                     const ParameterFile& file);
  /// A shot's attack power times the difficulty's factor.
  static std::int32_t ScaledAttackPower(std::int32_t power, const DifficultyLevel& level);
  /// The tuning file's linear damping of an enemy goes to Box2D times the metres per pixel, as if
  /// it were a length: the enemies were tuned to glide that far.
  static constexpr float LinearDampingInMetres(float tuned) { return box2d::ToMetres(tuned); }
  /// Makes the enemy's body: a dynamic circle at `position` (pixels), facing up.
  void MakeRoundBody(box2d::Box2DManager& world, const platform::Vec2& position,
                     const RoundBodyTuning& tuning);

  /// The body's angle in radians; 0 while there is no body.
  float Angle() const;

  /// The shield takes all of `amount` while it is above 0, and may go below it; else the hit
  /// points do. A dying enemy is hurt all the same.
  void TakeDamage(std::int32_t amount);
  /// The library's impulse at the body's origin.
  void ApplyBlast(float impulseX, float impulseY);

  std::int32_t maxHitPoint_;
  std::shared_ptr<box2d::Body> body_;
  EnemyBulletManager* enemyBullets_ = nullptr;
  ObjectManager* objects_ = nullptr;
  EffectList* effects_ = nullptr;
  std::int32_t hitPoint_;
  std::int32_t shield_ = 0;
};

}  // namespace ostrel_game
