/*
 * Drives FrameTimer with a clock whose time the tests set themselves, so every wait can be checked
 * to the millisecond. One test covers steady pacing over ten seconds, the other feeds frames of
 * uneven length and checks when each starts and whether it is drawn.
 */
#include "app/frame_timer.h"

#include <gtest/gtest.h>

#include "platform/testing/fake_clock.h"

namespace ostrel_game {
namespace {

TEST(FrameTimer, PacesThirtyFramesASecondInSleepsOfAMillisecond) {
  // The second start lies 256 ms before the 32-bit count wraps to zero, so the run crosses the
  // wrap; the unsigned subtraction below still gives the elapsed time.
  for (const std::uint32_t start : {0u, 0xFFFFFF00u}) {
    platform::testing::FakeClock clock;
    clock.now = start;
    FrameTimer timer(clock);
    timer.Init();
    for (int frame = 0; frame < 300; ++frame) {
      timer.WaitNextFrame();
      ASSERT_TRUE(timer.DrawThisFrame());
    }
    EXPECT_EQ(clock.now - start, 10'010u) << "each second starts a millisecond after it is due";
    EXPECT_EQ(clock.sleeps, 10'010);
  }
}

TEST(FrameTimer, CatchesUpByNotDrawing) {
  struct Frame {
    std::uint32_t work;
    std::uint32_t startsAt;
    bool drawn;
  };
  const Frame frames[] = {
      {0, 34, true},       {66, 100, true},  // Late, but by no more than a slot.
      {70, 170, false},                      // Due at 100.
      {0, 170, false},     {0, 170, true},  {0, 201, true},
      {2000, 2201, false},  // A long load costs one draw; then a new second begins.
      {0, 2235, true},
  };
  platform::testing::FakeClock clock;
  FrameTimer timer(clock);
  timer.Init();
  for (const Frame& frame : frames) {
    SCOPED_TRACE(&frame - frames);
    clock.now += frame.work;
    timer.WaitNextFrame();
    EXPECT_EQ(clock.now, frame.startsAt);
    EXPECT_EQ(timer.DrawThisFrame(), frame.drawn);
  }
}

}  // namespace
}  // namespace ostrel_game
