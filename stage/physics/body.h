#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "stage/physics/collision_category.h"
#include "stage/physics/object_on_box2d.h"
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

  /// Null once the world is gone. For the physics library and the tests: everything above it
  /// uses the operations below.
  b2Body* Get() const { return manager_.expired() ? nullptr : body_; }
  /// False once the world is gone (or when it could not be made); every operation then does
  /// nothing and every query answers 0.
  bool Exists() const { return Get() != nullptr; }

  void SetVelocityByAngle(float speed, float angle);
  void SetVelocityPixels(float vx, float vy);
  platform::Vec2 GetVelocityPixels() const;
  platform::Vec2 GetPositionPixels() const;
  /// Radians.
  float GetAngle() const;
  /// Metres, as the area queries and blasts take them.
  platform::Vec2 GetPositionMetres() const;
  /// At the end of the step when inside it.
  void SetTransformMetres(const platform::Vec2& position, float angle);
  /// Metres a second.
  void SetVelocityMetres(float vx, float vy);
  /// Radians a second, positive clockwise on the screen.
  void SetAngularVelocity(float speed);
  /// Never turned by its contacts, only by its owner.
  void SetFixedRotation(bool fixed);
  /// Swept against every body between two steps, so that it never passes through a thin one.
  void SetBullet(bool bullet);
  /// At the end of the step when inside it.
  void SetAngle(float angle);
  /// Keeps the angle. At the end of the step when inside it.
  void SetPositionPixels(float x, float y);
  /// How fast the body's turning and moving die away, as Box2D takes them (per second).
  void SetDamping(float angular, float linear);
  /// In the physics units of a blast (metres, kilograms, seconds), at the body's origin; wakes
  /// the body.
  void ApplyImpulseAtOrigin(float impulseX, float impulseY);
  /// At the world point (x, y); wakes the body.
  void ApplyImpulseByAngle(float power, float angle, float x, float y);
  /// In kilograms, until the next `SetFilter` brings back the mass of the fixtures. At the end of
  /// the step when inside it.
  void SetMass(float mass);
  /// Rebuilds the fixtures, so pairs that still overlap begin their contact anew. At the end of the
  /// step when inside it.
  void SetFilter(FilterWord filter, std::int16_t group);
  /// The filter word and group of its first fixture; nothing without one.
  std::optional<std::pair<FilterWord, std::int16_t>> GetFilter() const;
  /// Whether the first fixture's box overlaps the box of `other`'s first solid fixture, both grown
  /// by the margin the library sorts fixtures with. False when either has no such fixture.
  bool LooseBoundsOverlap(const Body& other) const;
  /// Adds a sensor circle of `radius` pixels, tagged with `tag` (not 0, which marks the solid
  /// fixtures).
  void AddSensorCircle(float radius, FilterWord filter, std::uintptr_t tag);
  /// Calls `reach` with the owner of every body that touches the fixture tagged `tag`, and that
  /// body's position in metres, in the order of the contact list.
  void ForEachTouching(
      std::uintptr_t tag,
      const std::function<void(ObjectOnBox2D& owner, const platform::Vec2& position)>& reach) const;

 private:
  /// Runs `change` on the body now, or at the end of the step while the world is locked.
  void Change(const std::function<void(b2Body&)>& change);

  std::weak_ptr<Box2DManager> manager_;
  b2Body* body_;
};

}  // namespace ostrel_game::box2d
