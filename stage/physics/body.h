#pragma once

#include <memory>
#include <utility>

#include "stage/physics/collision_category.h"
#include "stage/physics/units.h"

namespace ostrel_game::box2d {

class Box2DManager;

/// Owns one physics body, made by a `Box2DManager`. It may outlive the manager; its operations
/// then do nothing. Lengths are pixels, speeds pixels a second, angles radians.
class Body {
 public:
  Body(std::weak_ptr<Box2DManager> manager, b2Body* body)
      : manager_(std::move(manager)), body_(body) {}
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  /// Null once the world is gone.
  b2Body* Get() const { return manager_.expired() ? nullptr : body_; }

  void SetVelocityByAngle(float speed, float angle);
  void SetVelocityPixels(float vx, float vy);
  platform::Vec2 GetVelocityPixels() const;
  platform::Vec2 GetPositionPixels() const;
  void SetAngle(float angle);
  /// At the world point (x, y); wakes the body.
  void ApplyImpulseByAngle(float power, float angle, float x, float y);
  /// In kilograms, until the next `SetFilter` brings back the mass of the fixtures.
  void SetMass(float mass);
  /// Rebuilds the fixtures, so pairs that still overlap begin their contact anew.
  void SetFilter(FilterWord filter, std::int16_t group);

 private:
  std::weak_ptr<Box2DManager> manager_;
  b2Body* body_;
};

}  // namespace ostrel_game::box2d
