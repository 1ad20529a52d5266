/*
 * Builds the two kinds of wall cell, each with a static box body whose collision category decides
 * what it stops. The provisional wall also runs a frame counter that now and then drops a puff of
 * smoke somewhere in its cell.
 */
#include "stage/field/walls.h"

#include "actors/effects/effect_list.h"
#include "actors/effects/smoke_effects.h"
#include "engine/random.h"
#include "stage/field/map_file.h"

namespace ostrel_game {
namespace {

/// A little larger than the cell, so that no gap opens between neighbouring walls.
constexpr float kWallSide = 64.1f;
constexpr std::int32_t kSmokeCycle = 1000;
constexpr std::int32_t kSmokeInterval = 20;

// Friction 0 adds no drag to a body sliding along the wall, and restitution 0 adds no bounce of
// the wall's own.
box2d::FixtureTemplate WallFixture(box2d::FilterWord filter) {
  return {.density = 1, .friction = 0, .restitution = 0, .filter = filter, .group = 0};
}

float RandomUnitFloat() { return static_cast<float>(RandomUnit::Next()); }

}  // namespace

MapchipInvisibleWall::MapchipInvisibleWall(float x, float y, box2d::Box2DManager& world)
    : MapchipBase(x, y),
      body_(world.CreateStaticBoxBody(*this, x, y, 0, kWallSide, kWallSide,
                                      WallFixture(box2d::CollisionCategory::InvisibleWall))) {}

// The counter starts at a random point of its cycle, so that walls made together do not all puff
// on the same frames.
ProvisionalWall::ProvisionalWall(float x, float y, std::int32_t code, box2d::Box2DManager& world)
    : ViewMapchip(x, y, code),
      smokeCounter_(static_cast<std::int32_t>(RandomUnit::Next() * kSmokeCycle)),
      body_(world.CreateStaticBoxBody(*this, x, y, 0, kWallSide, kWallSide,
                                      WallFixture(box2d::CollisionCategory::ProvisionalWall))) {}

// A puff comes when the counter reaches a multiple of 20, such as 40 and then 60; the other frames
// return before drawing random numbers.
void ProvisionalWall::Update(EffectList& effects) {
  if (++smokeCounter_ > kSmokeCycle) smokeCounter_ = 0;
  if (smokeCounter_ % kSmokeInterval != 0) return;
  // Two statements, so that the draws keep their order.
  const float across = RandomUnitFloat() * kMapCellSide - kMapCellSide / 2.0f;
  // The offset is measured from the cell centre: a draw of 0.25 gives 16 - 32 = -16 pixels.
  const float down = RandomUnitFloat() * kMapCellSide - kMapCellSide / 2.0f;
  effects.Add(Smoke2::CreateShared(x_ + across, y_ + down));
}

}  // namespace ostrel_game
