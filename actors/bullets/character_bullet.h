#pragma once

#include <cstdint>
#include <memory>

#include "actors/bullets/bullet_base.h"
#include "stage/physics/body.h"

namespace ostrel_game {

/// What a weapon or the player turret hands to the plain bullets it fires.
struct BulletParameters {
  std::int32_t attackPower = 0;
  /// Pixels a second.
  float speed = 0;
  /// Frames; 0 or 1 ends the bullet at its first update.
  std::uint32_t aliveFrames = 0;
};

/// A bullet of a player's weapon or of the player turret. It starts blind to characters, so that
/// it does not hit its shooter on the way out, and meets them all, its shooter too, once it has
/// left the shooter's body. It deals its damage once, to the first victim it strikes, however many
/// contacts the solver reports.
class CharacterBullet : public virtual BulletBase {
 public:
  /// Makes the body and masks out characters.
  void Start(const platform::Vec2& position, float angle, box2d::Box2DManager& world,
             EffectList& effects) override;
  /// Gives characters back to the mask once the bullet is clear of its shooter, then runs the
  /// bullet's own update.
  bool Update() override;
  /// Only the first victim struck hears of this bullet, and only once.
  void PostSolve(box2d::ObjectOnBox2D& other, const box2d::ContactInfo& info) override;

  /// The physics body; empty before `Start`.
  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }
  /// Whether characters are still masked out.
  bool InsideShooter() const { return insideShooter_; }

 protected:
  /// `shooter` is the body of the character or turret that fired the bullet.
  explicit CharacterBullet(std::weak_ptr<box2d::Body> shooter)
      : BulletBase(0), shooter_(std::move(shooter)) {}

  /// The leaf class's update; false once the bullet is over.
  virtual bool UpdateBullet() = 0;
  /// Makes `body_` at `position` (pixels) with the filter word of character bullets.
  virtual void CreateBody(const platform::Vec2& position, float angle,
                          box2d::Box2DManager& world) = 0;

  /// For the leaf's post-solve handlers: true the first time the bullet strikes a victim, whose
  /// damage then goes to that victim alone.
  bool Strike(const box2d::ObjectOnBox2D& victim);

  /// Where the body is, in pixels, and the direction it flies in.
  platform::Vec2 Position() const;
  float FlightAngle() const;

  std::shared_ptr<box2d::Body> body_;

 private:
  bool StillInsideShooter() const;

  std::weak_ptr<box2d::Body> shooter_;
  bool insideShooter_ = true;
  const box2d::ObjectOnBox2D* victim_ = nullptr;
  const box2d::ObjectOnBox2D* lastReported_ = nullptr;
  bool damageSent_ = false;
};

}  // namespace ostrel_game
