/*
 * Forwards a ray to the world unless its squared length, which may underflow, is 0.
 */
#include "stage/physics/ray_cast.h"

namespace ostrel_game::box2d {

void RayCast(const b2World& world, b2RayCastCallback& callback, const b2Vec2& from,
             const b2Vec2& to) {
  if ((to - from).LengthSquared() > 0) world.RayCast(&callback, from, to);
}

}  // namespace ostrel_game::box2d
