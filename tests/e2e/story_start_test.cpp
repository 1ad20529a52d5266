#include <gtest/gtest.h>

#include <string>

#include "engine/input/key_config.h"
#include "engine/pack_files.h"
#include "tests/e2e/desktop.h"
#include "tests/support/color_match.h"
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

  void Tap(const std::string& key) const {
    desktop.Xdotool({"mousemove", "640", "360", "keydown", key, "sleep", "0.12", "keyup", key,
                     "sleep", "0.12"});
  }
  bool Has(const Rect& area, platform::Color color, int tolerance) const {
    const platform::Image shot = desktop.Screenshot(area);
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (LooksLike(PixelAt(shot, x, y), color, tolerance)) return true;
      }
    }
    return false;
  }
  bool ComesToHave(const Rect& area, platform::Color color, int tolerance = 16) const {
    return WaitUntil([&] { return Has(area, color, tolerance); });
  }
  /// Whether `area` of the screen comes to show nine tenths of the part of a picture of the
  /// packs that starts at `origin`.
  bool ComesToShow(const Rect& area, const std::string& path, Vec2 origin) const {
    UseGamePacks();
    varnellibrary::LoadedFile file;
    platform::Image picture;
    varnellibrary::LoadFileFromPacks(path, file);
    if (DecodePng(file.Bytes(), picture) != platform::ImageError::None) return false;
    const int left = static_cast<int>(origin.x);
    const int top = static_cast<int>(origin.y);
    return WaitUntil([&] {
      const platform::Image shot = desktop.Screenshot(area);
      int alike = 0;
      for (int y = 0; y < shot.height; y += 2) {
        for (int x = 0; x < shot.width; x += 2) {
          alike += LooksLike(PixelAt(shot, x, y), PixelAt(picture, left + x, top + y), 8);
        }
      }
      return alike * 10 > ((shot.width + 1) / 2) * ((shot.height + 1) / 2) * 9;
    });
  }
  /// Whether the screen comes to show nothing as light as the prologue's letters and logo: the
  /// black over the shut doors leaves nothing else that light.
  bool PrologueComesToPass() const {
    return WaitUntil([&] {
      const platform::Image shot = desktop.Screenshot({0, 0, 1280, 720});
      for (int y = 0; y < shot.height; y += 2) {
        for (int x = 0; x < shot.width; x += 2) {
          const platform::Color pixel = PixelAt(shot, x, y);
          if ((pixel & 0xFF) > 170 && (pixel >> 8 & 0xFF) > 170 && (pixel >> 16 & 0xFF) > 170) {
            return false;
          }
        }
      }
      return true;
    });
  }

  Desktop desktop{{1280, 720}};
};

TEST_F(StoryStartTest, ANewGameOpensOnThePrologueThenTheFirstConversationThenTheFirstWave) {
  Process game({KESTAVAR_GAME}, "game.out");
  ASSERT_TRUE(ComesToShow(kBelowTheClouds, "data/texture/TitleBack.png", {0, 660}));
  Tap("Return");
  ASSERT_TRUE(ComesToHave({610, 402, 674, 408}, kChosenLetters)) << "new game";
  Tap("Return");
  ASSERT_TRUE(ComesToHave({482, 450, 866, 510}, kChosenLetters, 2)) << "one player";
  Tap("Return");
  // The difficulty window opens on ふつう.
  desktop.Xdotool({"sleep", "1"});
  Tap("Return");

  // The prologue stands still for four seconds in front of the shut doors.
  ASSERT_TRUE(ComesToShow(kPrologueSeal, "data/texture/prolog_text.png", kSealInPicture))
      << FileContents("game.out");
  // The special attack's button hurries it on.
  desktop.Xdotool({"mousemove", "640", "360", "mousedown", "3"});
  const bool passed = PrologueComesToPass();
  desktop.Xdotool({"mouseup", "3", "sleep", "0.1"});
  ASSERT_TRUE(passed);

  // Then the black fades, the doors open and the river's keeper speaks first.
  ASSERT_TRUE(ComesToShow(kWindowEdge, "data/texture/window.png", kWindowEdgeInPicture));
  ASSERT_TRUE(ComesToShow(kLeftFace, "data/texture/standpic_2.png", kLeftFaceInPicture));

  // Enter reads on, line by line, until the window has closed on the first wave.
  for (int i = 0; i < 40; ++i) Tap("Return");
  ASSERT_TRUE(ComesToShow(kGaugeBand, "data/texture/hpgauge_frame.png", kGaugeBandInPicture));
  EXPECT_TRUE(ComesToHave(kRadarTop, kRadarEnemy, 24)) << "enemies ahead on the radar";
  EXPECT_TRUE(game.IsRunning());
}

}  // namespace
}  // namespace e2e
