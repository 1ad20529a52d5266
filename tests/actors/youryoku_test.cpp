/*
 * Checks how the threshold of a level follows from the bound tunables and how gained experience
 * turns into levels. The fixture binds a base and a growth rate before each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "actors/characters/youryoku_status.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"

namespace ostrel_game {
namespace {

class YouryokuTest : public ::testing::Test {
 protected:
  YouryokuTest() { Bind("100", "1.5"); }
  // The binding outlasts the fixture, so an empty file takes its place.
  ~YouryokuTest() override { BindTunables(ParameterFile("")); }

  static void Bind(const std::string& base, const std::string& rate) {
    BindTunables(ParameterFile("[Youryoku]\nBaseExMax=" + base + "\nExMaxUpRate=" + rate + "\n"));
  }
};

TEST_F(YouryokuTest, EachLevelAboveTheFirstGrowsTheThresholdTruncatedEachTime) {
  struct Case {
    std::int32_t level;
    std::uint32_t next;
  };
  // 100, 150, 225, 337 (337.5 truncated), 505 (505.5 truncated).
  const Case cases[] = {{-3, 100}, {0, 100}, {1, 100}, {2, 150}, {3, 225}, {4, 337}, {5, 505}};
  for (const Case& c : cases) {
    YouryokuStatus status;
    status.Init(c.level, 42);
    // Truncating only at the end would give 506 at level 5, since 100 * 1.5^4 is 506.25.
    EXPECT_EQ(status.next, c.next) << "level " << c.level;
    EXPECT_EQ(status.level, c.level);
    EXPECT_EQ(status.exp, 42u);
  }
}

TEST_F(YouryokuTest, ADamagedLevelNeitherHangsNorOverflows) {
  Bind("1000000", "1000");
  YouryokuStatus status;
  // Level 3 would already need 10^12, so the threshold stays at the 32-bit maximum.
  status.Init(std::numeric_limits<std::int32_t>::max(), 0);
  EXPECT_EQ(status.next, std::numeric_limits<std::uint32_t>::max());
  Bind("100", "-2");
  status.Init(7, 0);
  // The first step gives -200, which is held at 0.
  EXPECT_EQ(status.next, 0u);
}

TEST_F(YouryokuTest, ExperienceReachingTheThresholdGivesALevelAndStartsAgain) {
  YouryokuStatus status;
  status.Init(1, 90);
  status.Gain(9);
  EXPECT_EQ(status.level, 1);
  EXPECT_EQ(status.exp, 99u);
  // Reaching the threshold exactly is enough: 99 + 1 = 100.
  status.Gain(1);
  EXPECT_EQ(status.level, 2);
  EXPECT_EQ(status.exp, 0u);
  EXPECT_EQ(status.next, 150u);
}

}  // namespace
}  // namespace ostrel_game
