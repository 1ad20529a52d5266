#pragma once

#include <cstdint>
#include <memory>

#include "actors/bullets/bullet_base.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "stage/physics/body.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {

/// What every enemy bullet shares: it flies at a constant speed, hurts every character it touches
/// and dies with a red spark and its class's sound, dies silently on an invisible wall, and
/// passes through everything else.
class EnemyBullet : public BulletBase {
 public:
  /// Makes the body, sets it flying at the bullet's speed along `angle`, and clears the dead flag.
  void Start(const platform::Vec2& position, float angle, box2d::Box2DManager& world,
             EffectList& effects) override;

  void PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&, const box2d::ContactInfo&) override;
  /// The character's own handler deals the damage.
  void PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) override;

  const std::shared_ptr<box2d::Body>& GetBody() const { return body_; }
  bool IsDead() const { return dead_; }
  /// Updates so far.
  std::int32_t Age() const { return age_; }

 protected:
  struct Shape {
    /// A circle of this radius, or else a square of this side, in pixels.
    bool circle;
    float size;
    float density;
  };

  EnemyBullet(std::int32_t attackPower, float speed) : BulletBase(attackPower), speed_(speed) {}

  virtual Shape BodyShape() const = 0;
  virtual const SoundHandle& HitSound() const = 0;
  /// After the body is made; the leaf sets up what it turns by.
  virtual void OnStart(float /*angle*/) {}

  /// Pixels; the origin while there is no body.
  platform::Vec2 Position() const;
  /// Where the body flies, in radians.
  float FlightAngle() const;
  /// In a batch of its own, additive: `picture`'s `cell` scaled, turned and put on the body.
  void DrawGlow(platform::SpriteBatch& sprite, const TextureHandle& picture,
                const platform::Rect& cell, const platform::Vec3& centre, float scale,
                float rotation, platform::Color color, const platform::Matrix& view) const;

  float speed_;
  std::shared_ptr<box2d::Body> body_;
  bool dead_ = false;
  std::int32_t age_ = 0;
};

}  // namespace ostrel_game
