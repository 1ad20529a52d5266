#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/input/key_config.h"
#include "frontend/save/save_codec.h"
#include "tests/e2e/desktop.h"
#include "tests/support/wait_until.h"

// A stage played as a player would: stage 1's field and waves in the scenes tool's stage, player 1
// on the keyboard and the mouse, player 2 on a pad that lives in the game's process.
namespace e2e {
namespace {

using namespace test_support;
using platform::Rect;

/// The gold band at the top of player 1's hit-point post, and of player 2's.
constexpr Rect kGauge1Band{40, 327, 82, 333};
constexpr Rect kGauge2Band{670, 327, 712, 333};
/// Where the reload bar and, above it, the recharge bar of each view sit under its character.
Rect ReloadBar(int anchorX) { return {anchorX - 60, 605, anchorX + 60, 609}; }
Rect RechargeBar(int anchorX) { return {anchorX - 60, 596, anchorX - 40, 600}; }
/// The mark of an enemy on the radar.
constexpr platform::Color kRadarEnemy = 0xFFFC8559;
/// The bright reload bar, and the recharge bar in its tint.
constexpr platform::Color kReloadColour = 0xFFFFF3D0;
constexpr platform::Color kRechargeColour = 0xFFC672FF;

// SDL's numbering of a known pad.
constexpr int kLeftY = 1;
constexpr int kRightX = 2;
constexpr int kRightTrigger = 5;
constexpr int kButtonA = 0;
constexpr int kButtonX = 2;
constexpr int kRightShoulder = 10;

class StagePlayTest : public ::testing::Test {
 protected:
  StagePlayTest() { ostrel_game::CreateDefaultKeyConfig(); }

  /// Starts the stage and waits for its doors to open onto it.
  void Start(const std::string& players) {
    scene_.emplace(std::vector<std::string>{KESTAVAR_SCENES, "stage", players}, "stage.out");
    ASSERT_TRUE(ShowsPicture(kGauge1Band, "data/texture/hpgauge_frame.png", {35, 12}))
        << FileContents("stage.out");
  }
  void Quit() {
    scene_->Signal(SIGTERM);
    EXPECT_EQ(scene_->Wait(), 0);
  }

  /// Whether `area` comes to show the part of a picture of the packs from `origin` on, doing
  /// `meanwhile` before each look.
  bool ShowsPicture(const Rect& area, const std::string& path, platform::Vec2 origin,
                    const std::function<void()>& meanwhile = {}) const {
    return desktop.ComesToShow(area, Look::PackPicture(path, origin).Within(8), meanwhile);
  }
  bool ComesToHave(const Rect& area, platform::Color color, int tolerance = 24) const {
    return desktop.ComesToShow(area, Look::Colour(color).Within(tolerance).Somewhere());
  }
  /// Whether more than one part in `share` of `area` comes to look other than it did in `before`.
  bool ComesToChange(const Rect& area, const platform::Image& before, int share = 3) const {
    return desktop.ComesToShow(area,
                               Look::Picture(before).Within(12).Every(2).OnAtMost(1 - 1.0 / share));
  }
  /// Whether `area` comes to look the same in two screenshots a few frames apart.
  bool StandsStill(const Rect& area) const {
    return WaitUntil([&] {
      const Look unmoved =
          Look::Picture(desktop.Screenshot(area)).Within(12).Every(2).OnAtLeast(0.98);
      desktop.Xdotool({"sleep", "0.1"});
      return unmoved.Matches(desktop.Screenshot(area));
    });
  }
  bool TextChanges(const Rect& area, const std::function<void()>& act) const {
    const platform::Image before = desktop.Screenshot(area);
    act();
    return ComesToChange(area, before, 50);
  }

  /// Sets player 2's pad and waits until the game has taken it.
  void Pad(const std::string& kind, int control, int value) const {
    WriteFile("pad.cmd.new",
              kind + " 1 " + std::to_string(control) + " " + std::to_string(value) + "\n");
    std::filesystem::rename("pad.cmd.new", "pad.cmd");
    ASSERT_TRUE(WaitUntil([] { return !std::filesystem::exists("pad.cmd"); }));
  }
  void PadPress(const std::string& kind, int control, int value, double seconds) const {
    Pad(kind, control, value);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    Pad(kind, control, 0);
  }

  /// Asks the scene to do what a command file of its own says (tests/scenes/scenes_main.cpp).
  static void Command(const std::string& name) { WriteFile(name, ""); }

  Desktop desktop{{1280, 720}};

 private:
  std::optional<Process> scene_;
};

TEST_F(StagePlayTest, OnePlayerWalksTurnsFiresReloadsDodgesAndAttacks) {
  Start("1");
  const Rect view{100, 60, 1180, 540};
  // Walking moves the field under the character, who stays where the view holds it.
  platform::Image before = desktop.Screenshot(view);
  desktop.Hold("key", "w", 1.0);
  EXPECT_TRUE(ComesToChange(view, before));
  // The mouse turns the view.
  before = desktop.Screenshot(view);
  desktop.Xdotool({"mousemove", "640", "360", "mousemove_relative", "--", "150", "0"});
  EXPECT_TRUE(ComesToChange(view, before));
  // Firing empties the magazine a little: the count on the panel changes.
  const Rect ammo{1040, 668, 1255, 696};
  EXPECT_TRUE(TextChanges(ammo, [&] { desktop.Hold("mouse", "1", 0.5); }));
  // The reload shows its bar under the character.
  desktop.Hold("key", "r", 0.15);
  EXPECT_TRUE(ComesToHave(ReloadBar(640), kReloadColour));
  // A dodge takes the character much further than a step.
  before = desktop.Screenshot(view);
  desktop.Xdotool({"mousemove", "640", "360", "keydown", "d", "sleep", "0.1", "keydown", "space",
                   "sleep", "0.15", "keyup", "space", "keyup", "d"});
  EXPECT_TRUE(ComesToChange(view, before));
  // Once the dodge is over and the view stands still again, the special attack spends the
  // stock, which then recharges under its own bar.
  ASSERT_TRUE(StandsStill(view));
  const Rect stock{1040, 606, 1255, 636};
  EXPECT_TRUE(TextChanges(stock, [&] { desktop.Hold("mouse", "3", 0.15); }));
  EXPECT_TRUE(ComesToHave(RechargeBar(640), kRechargeColour));
  Quit();
}

TEST_F(StagePlayTest, TwoPlayersShareTheScreenAndTheSecondPlaysOnAPad) {
  Start("2");
  ASSERT_TRUE(ShowsPicture(kGauge2Band, "data/texture/hpgauge_frame.png", {35, 12}));
  // The first wave waits ahead, beyond the top of both views: each marks it on its own edge.
  EXPECT_TRUE(ComesToHave({0, 0, 620, 20}, kRadarEnemy));
  EXPECT_TRUE(ComesToHave({660, 0, 1280, 20}, kRadarEnemy));
  const Rect rightView{700, 60, 1240, 540};
  platform::Image before = desktop.Screenshot(rightView);
  PadPress("axis", kLeftY, -32768, 1.0);
  EXPECT_TRUE(ComesToChange(rightView, before));
  before = desktop.Screenshot(rightView);
  PadPress("axis", kRightX, 32767, 0.5);
  EXPECT_TRUE(ComesToChange(rightView, before));
  const Rect ammo{740, 668, 1255, 696};
  EXPECT_TRUE(TextChanges(ammo, [&] { PadPress("axis", kRightTrigger, 32767, 0.5); }));
  PadPress("button", kRightShoulder, 1, 0.15);
  EXPECT_TRUE(ComesToHave(ReloadBar(960), kReloadColour));
  before = desktop.Screenshot(rightView);
  Pad("axis", kLeftY, 32767);
  PadPress("button", kButtonA, 1, 0.15);
  Pad("axis", kLeftY, 0);
  EXPECT_TRUE(ComesToChange(rightView, before));
  ASSERT_TRUE(StandsStill(rightView));
  // Yuko sets down her turret: her stock goes from 2 to 1.
  const Rect stock{740, 606, 1255, 636};
  EXPECT_TRUE(TextChanges(stock, [&] { PadPress("button", kButtonX, 1, 0.15); }));
  // Player 1's half goes on by itself meanwhile.
  Quit();
}

TEST_F(StagePlayTest, ClearingTheStageShowsItsAwardsAndTheMainMenuSavesThem) {
  Start("1");
  Command("items.cmd");
  ASSERT_TRUE(WaitUntil([] { return !std::filesystem::exists("items.cmd"); }));
  // Every wave struck down, one after the other, until the stage is cleared.
  const Rect resultMargin{0, 300, 150, 420};
  ASSERT_TRUE(ShowsPicture(resultMargin, "data/texture/result.png", {0, 300}, [] {
    if (!std::filesystem::exists("kill.cmd")) Command("kill.cmd");
  }));
  // Three rows, each a weapon not obtained before.
  for (const int row : {0, 1, 2}) {
    EXPECT_TRUE(
        ShowsPicture({320, 152 + 60 * row, 350, 168 + 60 * row}, "data/texture/new.png", {10, 12}))
        << row;
  }
  desktop.Tap("Return");
  ASSERT_TRUE(ShowsPicture({0, 0, 1280, 44}, "data/texture/mainmenu.png", {0, 0}));
  Quit();
  ostrel_game::UserData::OstrelParameters saved;
  ASSERT_TRUE(ostrel_game::DecodeSave(FileContents("save.dat"), saved));
  EXPECT_TRUE(saved.scenarioCleared[0][1]);
  EXPECT_TRUE(saved.scenarioOpen[1]);
  int obtained = 0;
  for (const auto& kind : saved.weaponObtained) {
    for (const bool weapon : kind) obtained += weapon;
  }
  EXPECT_GE(obtained, 1);
  EXPECT_LE(obtained, 3);
}

}  // namespace
}  // namespace e2e
