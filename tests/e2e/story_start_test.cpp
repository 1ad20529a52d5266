#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/key_config.h"
#include "engine/pack_files.h"
#include "tests/e2e/desktop.h"
#include "tests/support/wait_until.h"

// A new game as a player starts it: from the opening picture through the title's menu into
// stage 1, its prologue, its first conversation and its first wave.
namespace e2e {
namespace {

using namespace test_support;
using platform::Rect;
using platform::Vec2;

constexpr platform::Color kChosenLetters = 0xFFFF9696;
/// Of the title, where neither the logo nor a cloud ever comes.
constexpr Rect kBelowTheClouds{0, 660, 400, 720};
/// The foot of the difficulty window, which stands at (400, 110), below its names.
constexpr Rect kDifficultyWindowFoot{460, 510, 820, 555};
constexpr Vec2 kDifficultyWindowFootInPicture{60, 400};
/// Red, green and blue each above 170: the prologue's letters and logo.
constexpr platform::Color kPrologueLetters = 0xFFD5D5D5;
/// The seal at the head of the prologue, while the text stands still at its start.
constexpr Rect kPrologueSeal{1093, 60, 1153, 120};
constexpr Vec2 kSealInPicture{4660, 60};
/// The lower edge of the conversation window, which stands at (140, 420).
constexpr Rect kWindowEdge{240, 677, 1040, 697};
constexpr Vec2 kWindowEdgeInPicture{100, 257};
/// The face of the first speaker, on the left: the portrait's centre (400, 550) is at (320, 540).
constexpr Rect kLeftFace{250, 250, 390, 370};
constexpr Vec2 kLeftFaceInPicture{330, 260};
/// The gold band at the top of player 1's hit-point post, clear once nothing lies over the field.
constexpr Rect kGaugeBand{40, 327, 82, 333};
constexpr Vec2 kGaugeBandInPicture{35, 12};
/// Where the radar marks the enemies beyond the top of the view.
constexpr Rect kRadarTop{0, 0, 1280, 20};
constexpr platform::Color kRadarEnemy = 0xFFFC8559;

class StoryStartTest : public ::testing::Test {
 protected:
  StoryStartTest() { ostrel_game::CreateDefaultKeyConfig(); }

  bool ComesToHave(const Rect& area, platform::Color color, int tolerance = 16) const {
    return desktop.ComesToShow(area, Look::Colour(color).Within(tolerance).Somewhere());
  }
  /// Whether `area` of the screen comes to show nine tenths of the part of a picture of the
  /// packs that starts at `origin`, doing `meanwhile` before each look.
  bool ComesToShow(const Rect& area, const std::string& path, Vec2 origin,
                   const std::function<void()>& meanwhile = {}) const {
    return desktop.ComesToShow(
        area, Look::PackPicture(path, origin).Within(8).Every(2).OnAtLeast(0.9), meanwhile);
  }

  Desktop desktop{{1280, 720}};
};

TEST_F(StoryStartTest, ANewGameOpensOnThePrologueThenTheFirstConversationThenTheFirstWave) {
  Process game({KESTAVAR_GAME}, "game.out");
  ASSERT_TRUE(ComesToShow(kBelowTheClouds, "data/texture/TitleBack.png", {0, 660}));
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToHave({610, 402, 674, 408}, kChosenLetters)) << "new game";
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToHave({482, 450, 866, 510}, kChosenLetters, 2)) << "one player";
  desktop.Tap("Return");
  // The difficulty window opens on ふつう, and takes keys once it has grown whole.
  ASSERT_TRUE(ComesToShow(kDifficultyWindowFoot, "data/texture/SelectDifficultyWindow.png",
                          kDifficultyWindowFootInPicture));
  desktop.Tap("Return");

  // The prologue stands still for four seconds in front of the shut doors.
  ASSERT_TRUE(ComesToShow(kPrologueSeal, "data/texture/prolog_text.png", kSealInPicture))
      << FileContents("game.out");
  // The special attack's button hurries it on.
  desktop.Press("mouse", "3");
  // Nothing is left as light as the prologue's letters and logo once the black lies over the
  // shut doors.
  const bool passed = desktop.ComesToShow(
      {0, 0, 1280, 720}, Look::Colour(kPrologueLetters).Within(42).Every(2).Nowhere());
  desktop.Release("mouse", "3");
  ASSERT_TRUE(passed);

  // Then the black fades, the doors open and the river's keeper speaks first.
  ASSERT_TRUE(ComesToShow(kWindowEdge, "data/texture/window.png", kWindowEdgeInPicture));
  ASSERT_TRUE(ComesToShow(kLeftFace, "data/texture/standpic_2.png", kLeftFaceInPicture));

  // Enter reads on, line by line, until the window has closed on the first wave.
  ASSERT_TRUE(ComesToShow(kGaugeBand, "data/texture/hpgauge_frame.png", kGaugeBandInPicture,
                          [&] { desktop.Tap("Return"); }));
  EXPECT_TRUE(ComesToHave(kRadarTop, kRadarEnemy, 24)) << "enemies ahead on the radar";
  EXPECT_TRUE(game.IsRunning());
}

}  // namespace
}  // namespace e2e
