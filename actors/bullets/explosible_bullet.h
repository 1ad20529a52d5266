#pragma once

#include <cstdint>

#include "actors/bullets/bullet_base.h"
#include "engine/sound_manager.h"
#include "stage/physics/body.h"

namespace ostrel_game {

/// What an explosive bullet hands on to its blast.
struct ExplosionParameters {
  /// Dealt in full to everything the circle reaches: there is no fall-off.
  std::int32_t damage = 0;
  /// Pixels.
  float range = 0;
  /// The push, in the units of a walking impulse.
  float power = 0;
  /// The size of the fireball picture.
  float effectScale = 0;
};

/// The blast of a rocket, a missile or a mine. It reaches every object in its circle, whoever it
/// belongs to: the shooter and the other player too.
class ExplosibleBullet : public virtual BulletBase {
 protected:
  explicit ExplosibleBullet(const ExplosionParameters& parameters)
      : BulletBase(0), parameters_(parameters) {}

  /// Hurts and pushes away every object whose shape overlaps the circle around `centre`
  /// (metres). Never inside the physics step.
  void Explode(const platform::Vec2& centre);
  /// Explodes at the body's position, leaves a fireball there and plays `sound`.
  void BlowUp(const box2d::Body& body, const SoundHandle& sound);

  const ExplosionParameters& Parameters() const { return parameters_; }

  /// Set by the leaf class when it makes its body.
  box2d::Box2DManager* world_ = nullptr;

 private:
  ExplosionParameters parameters_;
};

}  // namespace ostrel_game
