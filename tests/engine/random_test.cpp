/*
 * Pins RandomUnit to the 32-bit Mersenne Twister, with one output per draw divided by 2^32.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

namespace ostrel_game {
namespace {

TEST(RandomUnit, IsOneMersenneTwisterStepScaledIntoTheUnitInterval) {
  RandomUnit::Seed(5489);
  EXPECT_EQ(RandomUnit::Next(), 3499211612.0 / 4294967296.0);
  // Skips draws 2 to 9999, so the next is the 10000th.
  for (int i = 2; i < 10000; ++i) RandomUnit::Next();
  EXPECT_EQ(RandomUnit::Next(), 4123659995.0 / 4294967296.0);
}

}  // namespace
}  // namespace ostrel_game
