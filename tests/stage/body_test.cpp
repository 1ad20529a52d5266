/*
 * Checks the wrapper around Box2D bodies: the change between pixels and metres, impulses,
 * contacts, filters, lifetimes, and sizes or tuning values that are out of the ordinary. The tests
 * make bodies through the world, step it by hand and compare the result with figures worked out
 * from 50 pixels to the metre and 30 steps a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stage/physics/ray_cast.h"
#include "tests/stage/probe.h"

namespace ostrel_game::box2d {
namespace {

constexpr FixtureTemplate kSolid{.density = 2, .filter = CollisionCategory::Character};

class BodyTest : public ::testing::Test {
 protected:
  // Declared before the world and so destroyed after it, because the bodies are created with a
  // reference to this owner.
  Probe owner{ContactKind::Character};
  std::shared_ptr<Box2DManager> world = std::make_shared<Box2DManager>();
};

TEST_F(BodyTest, PixelsGoInAndComeOutAtFiftyToTheMetre) {
  const auto box = world->CreateDynamicBoxBody(owner, 100, -50, 0.5f, 100, 25, kSolid);
  EXPECT_FLOAT_EQ(box->Get()->GetPosition().x, 2);
  EXPECT_FLOAT_EQ(box->Get()->GetAngle(), 0.5f);
  // 100 by 25 pixels are 2 by 0.5 metres; at density 2 that makes a mass of 2.
  EXPECT_FLOAT_EQ(box->Get()->GetMass(), 2 * 0.5f * 2);

  box->SetVelocityByAngle(300, b2_pi / 2);
  // Thirty steps are one second, so 300 pixels a second along y lead from -50 to 250.
  for (int frame = 0; frame < 30; ++frame) world->Step();
  // Turning the body must leave its position and velocity as they were, which the next checks
  // confirm.
  box->SetAngle(2);
  EXPECT_NEAR(box->GetPositionPixels().x, 100, 0.01);
  EXPECT_NEAR(box->GetPositionPixels().y, 250, 0.01);
  EXPECT_NEAR(box->GetVelocityPixels().y, 300, 0.01);
  EXPECT_EQ(box->Get()->GetAngle(), 2);
}

TEST_F(BodyTest, AnImpulseWakesTheBodyAndIsDividedByItsMass) {
  const auto box = world->CreateDynamicBoxBody(owner, 100, 100, 0, 10, 10, kSolid);
  box->SetMass(4);
  box->Get()->SetAwake(false);
  // Setting a velocity of zero must not wake a sleeping body; the impulse after it must.
  box->SetVelocityPixels(0, 0);
  EXPECT_FALSE(box->Get()->IsAwake());
  // 2000 divided by the mass of 4 is 500, and the angle of pi points it to negative x. It acts at
  // the body's centre, so no spin results.
  box->ApplyImpulseByAngle(2000, b2_pi, 100, 100);
  EXPECT_NEAR(box->GetVelocityPixels().x, -500, 0.01);
  EXPECT_NEAR(box->Get()->GetAngularVelocity(), 0, 1e-4);
}

TEST_F(BodyTest, AWallStopsABodyAtItsEdgeAndNeverMoves) {
  const auto wall = world->CreateStaticBoxBody(owner, 200, 0, 0, 64, 64, kSolid);
  const auto ball = world->CreateDynamicCircleBody(owner, 0, 0, 0, 20, kSolid);
  // A static body ignores a velocity, so the wall is still at 200 after the second.
  wall->SetVelocityPixels(100, 0);
  ball->SetVelocityPixels(600, 0);
  for (int frame = 0; frame < 30; ++frame) world->Step();
  // The wall's near edge is at 168 and the ball's radius is 20, so its centre stops at 148;
  // unhindered it would have come to 600. The pixel of tolerance allows for the solver.
  EXPECT_NEAR(ball->GetPositionPixels().x, 200 - 32 - 20, 1);
  EXPECT_NEAR(wall->GetPositionPixels().x, 200, 0.001);
}

TEST_F(BodyTest, ARefilterChangesNothingButTheFilter) {
  const auto ball = world->CreateDynamicCircleBody(owner, 0, 0, 0, 25, {3, 0.25f, 0.75f, 1, 0});
  // The low 16 bits are the category, 2, and the high 16 bits the mask, 0xB0; the second argument
  // is the group.
  ball->SetFilter(0x00B0'0002, -3);
  b2Fixture& fixture = *ball->Get()->GetFixtureList();
  // A new filter must not leave a second fixture on the body.
  EXPECT_EQ(fixture.GetNext(), nullptr);
  const b2Filter& filter = fixture.GetFilterData();
  // The plus signs turn the 16 bit fields into int, to compare with plain numbers.
  EXPECT_EQ(std::tuple(+filter.categoryBits, +filter.maskBits, +filter.groupIndex),
            std::tuple(2, 0xB0, -3));
  EXPECT_EQ(std::tuple(fixture.GetDensity(), fixture.GetFriction(), fixture.GetRestitution()),
            std::tuple(3.0f, 0.25f, 0.75f));
  EXPECT_FLOAT_EQ(fixture.GetShape()->m_radius, 0.5f);
}

TEST_F(BodyTest, HandleAndWorldMayGoInEitherOrder) {
  auto early = world->CreateDynamicCircleBody(owner, 0, 0, 0, 20, kSolid);
  const auto late = world->CreateDynamicCircleBody(owner, 0, 0, 0, 20, kSolid);
  // Dropping the handle takes its body out of the world, so one of the two remains.
  early.reset();
  EXPECT_EQ(world->World().GetBodyCount(), 1);
  world.reset();
  // Once the world is gone the handle holds no body, and the setters below must do nothing instead
  // of crashing.
  EXPECT_EQ(late->Get(), nullptr);
  late->SetFilter(0, 0);
  late->SetVelocityPixels(1, 1);
}

TEST_F(BodyTest, ShapesAndRaysWithoutSizeDoNotAbort) {
  const auto box = world->CreateDynamicBoxBody(owner, 0, 0, 0, 0, 0, kSolid);
  const auto ball = world->CreateDynamicCircleBody(owner, 0, 300, 0, -5, kSolid);
  world->Step();

  struct Counter : b2RayCastCallback {
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override {
      ++hits;
      // Returning 1 lets the ray go on at full length, so further fixtures would be counted too.
      return 1;
    }
    int hits = 0;
  } counter;
  RayCast(world->World(), counter, {0, 0}, {0, 0});
  EXPECT_EQ(counter.hits, 0);
  // Crosses the box at the origin, which therefore still has a shape to hit; the ball at y 300 is
  // off this line.
  RayCast(world->World(), counter, {-1, 0}, {1, 0});
  EXPECT_EQ(counter.hits, 1);
}

// A tuning file's number lands in the solver as it stands; an odd one must still leave a walking
// body, one that brushes past it and a wall somewhere.
TEST_F(BodyTest, OddTuningNumbersLeaveEveryBodyPlaced) {
  struct Case {
    const char* name;
    float radius;
    float friction;
    float linearDamping;
    float angularDamping;
  };
  // A damping of minus the steps a second (30) makes Box2D's damping divide by zero.
  const Case cases[] = {{"negative friction", 20, -0.1f, 0, 0},
                        {"negative linear damping", 20, 0.5f, -30, 0},
                        {"negative angular damping", 20, 0.5f, 0, -30},
                        {"a radius of 10^15 pixels", 1e15f, 0.5f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world for each case, so that one case's numbers cannot disturb the next.
    const auto own = std::make_shared<Box2DManager>();
    const auto odd = own->CreateDynamicCircleBody(
        owner, 0, 0, 0, c.radius, {.density = 2, .friction = c.friction, .filter = kSolid.filter});
    odd->SetDamping(c.angularDamping, c.linearDamping);
    const auto wall = own->CreateStaticBoxBody(owner, -800, 400, 0, 64, 64, kSolid);
    const auto plain = own->CreateDynamicCircleBody(
        owner, 30, 25, 0, 20, {.density = 2, .friction = 0.5f, .filter = kSolid.filter});
    // Starts 39 pixels from the odd body, just within the 40 that two radii of 20 make, and heads
    // up and left across it.
    plain->SetVelocityPixels(-300, -200);
    for (int frame = 0; frame < 10; ++frame) {
      own->Step();
      // Set after the step, so the odd body rests during the first one; its direction then turns
      // by 0.3 radians a frame.
      odd->SetVelocityByAngle(340, 0.3f * static_cast<float>(frame));
    }
    for (const auto* body : {odd.get(), plain.get()}) {
      const platform::Vec2 at = body->GetPositionPixels();
      // Neither NaN nor infinity passes std::isfinite, so a division by zero that reached a
      // position or an angle shows here.
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) &&
                  std::isfinite(body->Get()->GetAngle()))
          << at.x << ", " << at.y;
    }
  }
}

}  // namespace
}  // namespace ostrel_game::box2d
