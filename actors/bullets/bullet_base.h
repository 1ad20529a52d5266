#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game {

class EffectList;

namespace box2d {
class Box2DManager;
}

/// Every bullet of a stage, the players' and the enemies' alike. It lives in a `BulletManager`,
/// which starts it, updates it once a world tick and drops it as soon as it reports itself over.
/// The body's user data, and what every contact handler receives as the bullet, is this part.
class BulletBase : public box2d::ObjectOnBox2D {
 public:
  BulletBase(const BulletBase&) = delete;
  BulletBase& operator=(const BulletBase&) = delete;
  virtual ~BulletBase() = default;

  void BeginContact(box2d::ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithBullet(*this, info);
  }
  void PostSolve(box2d::ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.PostSolveWithBullet(*this, info);
  }

  /// Called once, by `BulletManager::Add`, before the first update: makes the body at
  /// `position` (pixels) heading along `angle` (radians).
  virtual void Start(const platform::Vec2& position, float angle, box2d::Box2DManager& world,
                     EffectList& effects) = 0;
  /// Once a world tick, after the physics step; false once the bullet is over.
  virtual bool Update() = 0;
  virtual void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const = 0;

  /// What a victim's own post-solve handler takes from its hit points.
  std::int32_t AttackPower() const { return attackPower_; }

 protected:
  explicit BulletBase(std::int32_t attackPower) : attackPower_(attackPower) {}

  std::int32_t attackPower_;
  /// Where hit effects go; set by `Start`.
  EffectList* effects_ = nullptr;
};

}  // namespace ostrel_game
