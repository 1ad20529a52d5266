#pragma once

#include <box2d/box2d.h>

namespace ostrel_game::box2d {

/// Use this in place of `b2World::RayCast`, which aborts on a ray without length. Such a ray hits
/// nothing here. The points are in the world's own units.
void RayCast(const b2World& world, b2RayCastCallback& callback, const b2Vec2& from,
             const b2Vec2& to);

}  // namespace ostrel_game::box2d
