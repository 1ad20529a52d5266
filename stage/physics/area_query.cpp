/*
 * Finds the fixtures that overlap a box or a circle and hands their owners to a callback. Both
 * public functions build a Box2D shape with a transform and pass them to Query, which lets the
 * world pick candidates by their bounds and OverlapCallBack test the real shapes. It all finishes
 * before the call returns, so references to the caller's objects are enough.
 */
#include "stage/physics/area_query.h"

#include <algorithm>

#include "stage/physics/box2d_manager.h"

namespace ostrel_game::box2d {
namespace {

/// Reports every fixture whose shape overlaps `shape`, placed at `transform`.
class OverlapCallBack final : public b2QueryCallback {
 public:
  OverlapCallBack(const b2Shape& shape, const b2Transform& transform,
                  const std::function<void(b2Fixture&)>& reach)
      : shape_(shape), transform_(transform), reach_(reach) {}

  bool ReportFixture(b2Fixture* fixture) override {
    // The world offers fixtures by bounding box alone, so near misses are dropped here.
    if (b2TestOverlap(fixture->GetShape(), 0, &shape_, 0, fixture->GetBody()->GetTransform(),
                      transform_)) {
      reach_(*fixture);
    }
    // False would end the query at this fixture.
    return true;
  }

 private:
  const b2Shape& shape_;
  const b2Transform& transform_;
  const std::function<void(b2Fixture&)>& reach_;
};

void Query(const Box2DManager& world, const b2Shape& shape, const b2Transform& transform,
           const std::function<void(b2Fixture&)>& reach) {
  b2AABB bounds;
  shape.ComputeAABB(&bounds, transform, 0);
  OverlapCallBack callback(shape, transform, reach);
  world.World().QueryAABB(&callback, bounds);
}

}  // namespace

void ForEachInBox(const Box2DManager& world, const QueryBox& box,
                  const std::function<void(ObjectOnBox2D& owner)>& reach) {
  b2PolygonShape shape;
  shape.SetAsBox(std::max(box.halfLength, b2_linearSlop), std::max(box.halfWidth, b2_linearSlop),
                 {box.offset, 0}, 0);
  // The shape is already shifted along its own x axis, so this turn swings it about the origin:
  // origin (2, 3), offset 1.5 and a quarter turn put the centre at (2, 4.5).
  const b2Transform transform({box.origin.x, box.origin.y}, b2Rot(box.angle));
  Query(world, shape, transform, [&](b2Fixture& fixture) { reach(OwnerOf(fixture)); });
}

void ForEachInCircle(
    const Box2DManager& world, const platform::Vec2& centre, float radius,
    const std::function<void(ObjectOnBox2D& owner, const platform::Vec2& bodyPosition)>& reach) {
  b2CircleShape circle;
  circle.m_radius = radius;
  circle.m_p = {centre.x, centre.y};
  b2Transform transform;
  // The centre is already in the circle itself.
  transform.SetIdentity();
  Query(world, circle, transform, [&](b2Fixture& fixture) {
    const b2Vec2 position = fixture.GetBody()->GetPosition();
    reach(OwnerOf(fixture), {position.x, position.y});
  });
}

}  // namespace ostrel_game::box2d
