#pragma once

#include <functional>

#include "platform/geometry.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game::box2d {

class Box2DManager;

/// A rectangle of the world, in metres: its centre lies `offset` ahead of `origin` along `angle`
/// (radians), and it reaches `halfLength` along that direction and `halfWidth` across it either
/// way. Extents below the library's smallest are taken as that.
struct QueryBox {
  platform::Vec2 origin;
  float angle = 0;
  float offset = 0;
  float halfLength = 0;
  float halfWidth = 0;
};

/// Calls `reach` with the owner of every fixture whose shape overlaps `box`, once a fixture. Never
/// inside the physics step; `reach` may hurt or push what it is given.
void ForEachInBox(const Box2DManager& world, const QueryBox& box,
                  const std::function<void(ObjectOnBox2D& owner)>& reach);

/// The same for the circle of `radius` metres about `centre` (metres); `reach` also gets the
/// position of the fixture's body, in metres.
void ForEachInCircle(
    const Box2DManager& world, const platform::Vec2& centre, float radius,
    const std::function<void(ObjectOnBox2D& owner, const platform::Vec2& bodyPosition)>& reach);

}  // namespace ostrel_game::box2d
