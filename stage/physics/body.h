#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "stage/physics/collision_category.h"
#include "stage/physics/units.h"

namespace ostrel_game::box2d {

class Box2DManager;

/// Owns one physics body, made by a `Box2DManager`. It may outlive the manager; its operations
/// then do nothing. Lengths are pixels, speeds pixels a second, angles radians.
///
/// Inside the physics step (in a contact handler) the world is locked: destroying the handle, and
/// the operations that say so, then take effect at the end of the step. Until then the body keeps
/// its old place, filter and mass, and a body whose handle is gone reports no more contacts. Change
/// a body through these operations, never through `Get()`.
class Body : public std::enable_shared_from_this<Body> {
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
  /// At the end of the step when inside it.
  void SetAngle(float angle);
  /// Keeps the angle. At the end of the step when inside it.
  void SetPositionPixels(float x, float y);
  /// How fast the body's turning and moving die away, as Box2D takes them (per second).
  void SetDamping(float angular, float linear);
  /// At the world point (x, y); wakes the body.
  void ApplyImpulseByAngle(float power, float angle, float x, float y);
  /// In kilograms, until the next `SetFilter` brings back the mass of the fixtures. At the end of
  /// the step when inside it.
  void SetMass(float mass);
  /// Rebuilds the fixtures, so pairs that still overlap begin their contact anew. At the end of the
  /// step when inside it.
  void SetFilter(FilterWord filter, std::int16_t group);

 private:
  /// Runs `change` on the body now, or at the end of the step while the world is locked.
  void Change(const std::function<void(b2Body&)>& change);

  std::weak_ptr<Box2DManager> manager_;
  b2Body* body_;
};

}  // namespace ostrel_game::box2d
