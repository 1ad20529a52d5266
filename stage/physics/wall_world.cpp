#include "stage/physics/wall_world.h"

#include <box2d/box2d.h>

#include "stage/physics/ray_cast.h"

namespace ostrel_game::box2d {
namespace {

class NearestHit final : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* /*fixture*/, const b2Vec2& point, const b2Vec2& /*normal*/,
                      float fraction) override {
    hit = platform::Vec2{point.x, point.y};
    // Clips the ray here, so the last point reported is the nearest.
    return fraction;
  }

  std::optional<platform::Vec2> hit;
};

}  // namespace

WallWorld::WallWorld() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  world_->SetAllowSleeping(true);
}

WallWorld::~WallWorld() = default;

void WallWorld::AddWall(const platform::Vec2& centre, const platform::Vec2& halfExtents) {
  b2BodyDef body;
  body.type = b2_staticBody;
  body.position = {centre.x, centre.y};
  b2PolygonShape box;
  box.SetAsBox(halfExtents.x, halfExtents.y);
  // The library's plain fixture: no mass, friction 0.2, no bounce, met by every category.
  b2FixtureDef fixture;
  fixture.shape = &box;
  world_->CreateBody(&body)->CreateFixture(&fixture);
}

std::optional<platform::Vec2> WallWorld::FirstHit(const platform::Vec2& from,
                                                  const platform::Vec2& to) const {
  NearestHit callback;
  RayCast(*world_, callback, {from.x, from.y}, {to.x, to.y});
  return callback.hit;
}

}  // namespace ostrel_game::box2d
