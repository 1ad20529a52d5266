#pragma once

#include <memory>
#include <vector>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/enemy_base.h"
#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"
#include "stage/physics/box2d_manager.h"
#include "tests/support/headless_game.h"

namespace ostrel_game::test {

/// Stands in for an object of one family and notes what bullets and blasts do to it. It passes
/// itself off as the family's class, which is safe because bullets only take its address.
class Victim final : public box2d::ObjectOnBox2D {
 public:
  struct Blast {
    float impulseX;
    float impulseY;
    int damage;
  };

  explicit Victim(box2d::ContactKind kind) : kind_(kind) {}

  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override;
  void PostSolve(ObjectOnBox2D& other, const box2d::ContactInfo& info) override;
  void BeginContactWithBullet(BulletBase&, const box2d::ContactInfo&) override { ++touches; }
  void PostSolveWithBullet(BulletBase& bullet, const box2d::ContactInfo&) override {
    ++hits;
    damage += bullet.AttackPower();
  }
  void HitByExplosion(float impulseX, float impulseY, int dealt) override {
    blasts.push_back({impulseX, impulseY, dealt});
  }

  platform::Vec2 Position() const { return body->GetPositionPixels(); }

  std::shared_ptr<box2d::Body> body;
  int touches = 0;
  int hits = 0;
  int damage = 0;
  std::vector<Blast> blasts;

 private:
  box2d::ContactKind kind_;
};

/// A real enemy, for what only an `EnemyBase` draws (a missile's homing): it stands where it is
/// put and does nothing by itself.
class StandingEnemy final : public EnemyBase {
 public:
  StandingEnemy(box2d::Box2DManager& world, float x, float y) : EnemyBase(100) {
    body_ = world.CreateDynamicCircleBody(
        *this, x, y, 0, 20, {.density = 4, .filter = box2d::CollisionCategory::Enemy});
  }
  void Start(box2d::Box2DManager&, EnemyBulletManager&, EffectList&, ObjectManager&,
             const platform::Vec2&) override {}
  bool Update(const Players&) override { return true; }
  void Draw(platform::SpriteBatch&, const platform::Matrix&) const override {}
};

/// A stage's physics world with its character bullets and effects, and the real tuning.
class BulletWorld : protected test_support::HeadlessGame {
 protected:
  BulletWorld();

  /// A character or an enemy: a dynamic circle. A spawner: a static one.
  Victim& Place(box2d::ContactKind kind, float x, float y, float radius = 20);
  /// An invisible wall.
  Victim& Wall(float x, float y, float width, float height);
  /// One world tick as far as the bullets go.
  void Tick(int ticks = 1);
  /// Plays of the sound so far; nothing in a test lets a sound end.
  static int Plays(const char* path);

  std::shared_ptr<box2d::Box2DManager> world = std::make_shared<box2d::Box2DManager>();
  EffectList effects;
  CharacterBulletManager bullets{*world, effects};
  std::vector<std::unique_ptr<Victim>> victims;
};

}  // namespace ostrel_game::test
