#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/input/key_config.h"
#include "tests/e2e/desktop.h"
#include "tests/support/wait_until.h"

// Stage 3 as the scenario select builds it, in the scenes tool, whose files stand in for the
// players' fire: its waves are struck down and the eye is beaten when a file says so. Everything
// between is the stage's own: the fade, the eye's entrance, the conversations and the result.
namespace e2e {
namespace {

using namespace test_support;
using platform::Rect;
using platform::Vec2;

/// The face of a speaker on the left: the portrait's centre (400, 550) is at (320, 540).
constexpr Rect kLeftFace{250, 250, 390, 370};
constexpr Vec2 kLeftFaceInPicture{330, 260};
/// The same part of a speaker on the right, whose centre is at (960, 540): the eye's iris.
constexpr Rect kRightFace{890, 250, 1030, 370};
constexpr Vec2 kRightFaceInPicture{330, 260};
/// The gold band at the top of player 1's hit-point post, clear once nothing lies over the field.
constexpr Rect kGaugeBand{40, 327, 82, 333};
constexpr Vec2 kGaugeBandInPicture{35, 12};
/// Field above the player, far from the panels.
constexpr Rect kField{560, 200, 720, 260};
/// The result screen's left margin, which nothing covers.
constexpr Rect kResultMargin{0, 300, 150, 420};

class BossStageTest : public ::testing::Test {
 protected:
  BossStageTest() { ostrel_game::CreateDefaultKeyConfig(); }

  /// Whether `area` of the screen comes to show nine tenths of the part of a picture of the
  /// packs that starts at `origin`.
  bool ComesToShow(const Rect& area, const std::string& path, Vec2 origin) const {
    return desktop.ComesToShow(area,
                               Look::PackPicture(path, origin).Within(8).Every(2).OnAtLeast(0.9));
  }
  /// Holds the special attack's button, which reads a line a frame, until the field is clear.
  bool ReadsThrough() const {
    desktop.Press("mouse", "3");
    const bool read =
        ComesToShow(kGaugeBand, "data/texture/hpgauge_frame.png", kGaugeBandInPicture);
    desktop.Release("mouse", "3");
    return read;
  }
  /// Strikes the waves down, one a time, until the field goes nearly black.
  bool WavesEndInTheFade() const {
    return desktop.ComesToShow(kField, Look::Colour(0xFF000000).Within(20), [] {
      if (!std::filesystem::exists("clear")) WriteFile("clear", "");
    });
  }

  Desktop desktop{{1280, 720}};
};

TEST_F(BossStageTest, TheEyeEntersBehindTheFadeAndOnceBeatenTheStageEndsInItsResult) {
  Process scene({KESTAVAR_SCENES, "script", "3"}, "script.out");
  ASSERT_TRUE(ComesToShow(kLeftFace, "data/texture/standpic_0.png", kLeftFaceInPicture))
      << FileContents("script.out");
  ASSERT_TRUE(ReadsThrough());

  ASSERT_TRUE(WavesEndInTheFade());
  std::filesystem::remove("clear");
  // The eye has entered behind the black, and speaks glaring.
  ASSERT_TRUE(ComesToShow(kRightFace, "data/texture/standpic_30.png", kRightFaceInPicture));
  ASSERT_TRUE(ReadsThrough()) << "the fight";

  WriteFile("beat", "");
  ASSERT_TRUE(ComesToShow(kRightFace, "data/texture/standpic_31.png", kRightFaceInPicture))
      << "beaten, it weeps";
  // Its conversation, the wait and the closing conversation, then the stage is cleared.
  desktop.Press("mouse", "3");
  const bool cleared = ComesToShow(kResultMargin, "data/texture/result.png", {0, 300});
  desktop.Release("mouse", "3");
  EXPECT_TRUE(cleared);
  scene.Signal(SIGTERM);
  EXPECT_EQ(scene.Wait(), 0);
}

}  // namespace
}  // namespace e2e
