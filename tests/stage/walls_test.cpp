/*
 * Checks the two kinds of wall in a Box2D world: which bodies each stops, that stacked walls leave
 * no gap, and when a barrier gives off mist. The collision tests send a probe from x = 100 towards
 * a wall, step the world for a second, then read where the probe is and, for the table of cases,
 * which contacts it logged. The mist test never steps the world; it calls Update itself and
 * compares the frames on which the effect list grew with a schedule worked out from the starting
 * counter.
 */
#include "stage/field/walls.h"

#include <gmock/gmock.h>

#include <set>

#include "actors/effects/effect_list.h"
#include "engine/random.h"
#include "tests/stage/probe.h"

namespace ostrel_game {
namespace {

using box2d::ContactKind;
using box2d::Probe;
namespace Filter = box2d::CollisionCategory;

class WallsTest : public ::testing::Test {
 protected:
  /// Something of `filter` starting left of a wall at (200, 100) and moving right into it.
  std::unique_ptr<Probe> Launch(ContactKind kind, box2d::FilterWord filter) {
    // The body is created with a reference to the probe, so the probe is made first and on the
    // heap, where returning the pointer does not change its address.
    auto probe = std::make_unique<Probe>(kind);
    probe->body = world->CreateDynamicCircleBody(*probe, 100, 100, 0, 10, {1, 0, 0, filter});
    probe->body->SetVelocityPixels(300, 0);
    return probe;
  }
  // Thirty steps make the second. A probe from Launch that meets nothing gets from 100 to about
  // 400.
  float XAfterOneSecond(const Probe& probe) {
    for (int step = 0; step < 30; ++step) world->Step();
    return probe.body->GetPositionPixels().x;
  }

  std::shared_ptr<box2d::Box2DManager> world = std::make_shared<box2d::Box2DManager>();
};

TEST_F(WallsTest, WallsStopWhatTheyShouldAndLetThroughTheRest) {
  struct Case {
    const char* what;
    ContactKind kind;
    box2d::FilterWord filter;
    bool provisional;
    bool stopped;
  };
  const Case kCases[] = {
      {"character at a wall", ContactKind::Character, Filter::Character, false, true},
      {"enemy at a wall", ContactKind::Enemy, Filter::Enemy, false, true},
      {"bullet at a wall", ContactKind::Bullet, Filter::CharacterBullet, false, true},
      {"enemy bullet at a wall", ContactKind::Bullet, Filter::EnemyBullet, false, true},
      {"character at a barrier", ContactKind::Character, Filter::Character, true, true},
      {"enemy at a barrier", ContactKind::Enemy, Filter::Enemy, true, true},
      {"bullet at a barrier", ContactKind::Bullet, Filter::CharacterBullet, true, false},
      {"enemy bullet at a barrier", ContactKind::Bullet, Filter::EnemyBullet, true, false},
  };
  for (const Case& test : kCases) {
    // A new world for each case keeps earlier bodies out of the way. The walls and the probe are
    // locals of the loop body, so they are gone before the next case replaces the world they were
    // made in.
    world = std::make_shared<box2d::Box2DManager>();
    std::unique_ptr<MapchipInvisibleWall> wall;
    std::unique_ptr<ProvisionalWall> barrier;
    if (test.provisional) {
      barrier = std::make_unique<ProvisionalWall>(200, 100, 8, *world);
    } else {
      wall = std::make_unique<MapchipInvisibleWall>(200, 100, *world);
    }
    const auto probe = Launch(test.kind, test.filter);
    const float x = XAfterOneSecond(*probe);
    // The wall's near face is at 167.95; the probe's radius is 10.
    if (test.stopped) {
      // Touching the wall puts the probe's centre at 167.95 - 10 = 157.95; the limit leaves about
      // half a pixel for the solver.
      EXPECT_LT(x, 158.5f) << test.what;
      const ContactKind handler =
          test.provisional ? ContactKind::ProvisionalWall : ContactKind::MapchipInvisibleWall;
      ASSERT_FALSE(probe->calls.empty()) << test.what;
      EXPECT_EQ(probe->calls.front().handler, handler) << test.what;
    } else {
      EXPECT_GT(x, 350) << test.what;
      EXPECT_TRUE(probe->calls.empty()) << test.what;
    }
  }
}

// The centres are 64 apart, so the walls meet at y = 100, the height at which the tiny probe
// flies. Slipping through, it would end near 100 + 600 = 700.
TEST_F(WallsTest, NeighbouringWallsLeaveNoGap) {
  const MapchipInvisibleWall upper(200, 68, *world);
  const MapchipInvisibleWall lower(200, 132, *world);
  // Aimed exactly at the seam between the two.
  auto probe = std::make_unique<Probe>(ContactKind::Bullet);
  probe->body = world->CreateDynamicBoxBody(*probe, 100, 100, 0, 0.5f, 0.5f,
                                            {1, 0, 0, Filter::CharacterBullet});
  probe->body->Get()->SetBullet(true);
  probe->body->SetVelocityPixels(600, 0);
  EXPECT_LT(XAfterOneSecond(*probe), 168.5f);
}

TEST_F(WallsTest, TheMistRisesEveryTwentyFramesAndTwiceAtTheTurn) {
  // The barrier starts its counter at a random value; the seed makes the run repeatable.
  RandomUnit::Seed(11);
  ProvisionalWall barrier(320, 480, 8, *world);
  const int start = barrier.SmokeCounter();
  ASSERT_GE(start, 0);
  ASSERT_LT(start, 1000);
  EffectList effects;
  std::vector<int> puffFrames;
  for (int frame = 1; frame <= 1100; ++frame) {
    const std::size_t before = effects.size();
    barrier.Update(effects);
    if (effects.size() > before) puffFrames.push_back(frame);
  }
  // The counter runs 0 to 1000: the frame that reaches 1000 and the next, which is 0, both puff.
  const int toTurn = 1000 - start;
  std::vector<int> expected;
  for (int frame = 1; frame <= 1100; ++frame) {
    // With a start of 500, toTurn is 500: frame 500 has counter 1000, frame 501 has 0 and frame
    // 521 has 20. The latest possible turn, from a start of 0, is at frames 1000 and 1001, so 1100
    // frames include the double puff for any start.
    const int counter = frame <= toTurn ? start + frame : (frame - toTurn - 1) % 1001;
    if (counter % 20 == 0) expected.push_back(frame);
  }
  EXPECT_EQ(puffFrames, expected);
  EXPECT_NE(std::adjacent_find(puffFrames.begin(), puffFrames.end(),
                               [](int a, int b) { return b == a + 1; }),
            puffFrames.end());
  for (const auto& puff : effects) {
    EXPECT_NEAR(puff->X(), 320, 32);
    EXPECT_NEAR(puff->Y(), 480, 32);
  }
}

}  // namespace
}  // namespace ostrel_game
