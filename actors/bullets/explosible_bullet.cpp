#include "actors/bullets/explosible_bullet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/effects/effect_list.h"
#include "actors/effects/sheet_effects.h"
#include "stage/physics/area_query.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

/// The unit vector from `from` to `to`; at the very centre, where there is no direction to push
/// in, the tiny difference itself.
platform::Vec2 Direction(const platform::Vec2& from, const platform::Vec2& to) {
  platform::Vec2 direction{to.x - from.x, to.y - from.y};
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  if (length < std::numeric_limits<float>::epsilon()) return direction;
  const float inverse = 1.0f / length;
  return {direction.x * inverse, direction.y * inverse};
}

}  // namespace

void ExplosibleBullet::Explode(const platform::Vec2& centre) {
  if (!world_) return;
  // A negative range from a damaged tuning file would make a box the library cannot search.
  const float radius = box2d::ToMetres(std::max(parameters_.range, 0.0f));
  const auto* self = static_cast<const box2d::ObjectOnBox2D*>(static_cast<BulletBase*>(this));
  box2d::ForEachInCircle(
      *world_, centre, radius, [&](box2d::ObjectOnBox2D& owner, const platform::Vec2& position) {
        if (&owner == self) return;
        const platform::Vec2 direction = Direction(centre, position);
        const float power = box2d::ToMetres(parameters_.power);
        owner.HitByExplosion(power * direction.x, power * direction.y, parameters_.damage);
      });
}

void ExplosibleBullet::BlowUp(const box2d::Body& body, const SoundHandle& sound) {
  Explode(body.GetPositionMetres());
  const platform::Vec2 centre = body.GetPositionPixels();
  effects_->Add(Explosion2::CreateShared(centre.x, centre.y, parameters_.effectScale));
  sound.Play();
}

}  // namespace ostrel_game
