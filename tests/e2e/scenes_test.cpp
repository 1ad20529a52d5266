/*
 * Starts the scenes tool once per scene and judges it from outside, by screenshots of fixed areas
 * and by the lines it prints to its output file. Input goes in through the desktop as real key and
 * mouse events. The tests that look for an exact colour first do so to wait until the doors have
 * opened, and then require each tile, lane or pen to keep changing. The scenes other than the
 * input one end with SIGTERM and must exit with 0.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <set>

#include "engine/input/key_config.h"
#include "tests/e2e/desktop.h"
#include "tests/scenes/character_gallery.h"
#include "tests/scenes/effect_gallery.h"
#include "tests/scenes/enemy_arena.h"
#include "tests/scenes/weapon_range.h"
#include "tests/support/wait_until.h"

namespace e2e {
namespace {

using namespace test_support;

/// The lacquered red of the conversation window's frame.
constexpr platform::Color kLacquer = 0xFFB13227;

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { ostrel_game::CreateDefaultKeyConfig(); }

  /// Whether the area goes through more looks than merely being covered and uncovered would give.
  bool Animates(const platform::Rect& area) const {
    // The set drops repeated screenshots, so an area that stands still stays at one entry however
    // long it is polled. An area that flips between two looks stops at two, well short of the
    // seven needed.
    std::set<std::vector<std::uint8_t>> looks;
    return WaitUntil(
        [&] { return looks.insert(desktop.Screenshot(area).rgba), looks.size() >= 7; });
  }

  // As a member of the fixture it is up before a test's local Process starts, and goes only after
  // that Process has been destroyed.
  Desktop desktop{{1280, 720}};
};

TEST_F(SceneTest, KeysAndMouseReachThePlayer) {
  Process scene({KESTAVAR_SCENES, "input"}, "input.out");
  std::string expected;
  // Compares the whole output so far, not just the last line, so a stray or doubled event fails
  // too. The wait ends on size alone: after "ready" the file holds 6 bytes, and "pressed ButtonUp"
  // with its line break makes 23. A wrong line of that length is therefore reported at once,
  // without running into the timeout.
  const auto prints = [&](const std::string& line) {
    expected += line + "\n";
    WaitUntil([&] { return FileContents("input.out").size() >= expected.size(); });
    return FileContents("input.out") == expected;
  };
  ASSERT_TRUE(prints("ready"));

  // The last column is everything the scene prints for one button, on one line: Escape counts as
  // both Cancel and Pose. The first column is also the start of the xdotool command, as in
  // "keydown" and "mouseup".
  const std::tuple<std::string, const char*, std::string> cases[] = {
      {"key", "w", "ButtonUp"},         {"key", "Up", "ButtonUp"},
      {"key", "s", "ButtonDown"},       {"key", "Down", "ButtonDown"},
      {"key", "a", "ButtonLeft"},       {"key", "Left", "ButtonLeft"},
      {"key", "d", "ButtonRight"},      {"key", "Right", "ButtonRight"},
      {"key", "Return", "Decision"},    {"key", "BackSpace", "Cancel"},
      {"key", "Escape", "Cancel Pose"}, {"key", "space", "Dogi"},
      {"key", "Shift_L", "Dogi"},       {"key", "r", "Reload"},
      {"mouse", "1", "Decision Shot"},  {"mouse", "3", "Cancel Bom"}};
  for (const auto& [device, button, keys] : cases) {
    desktop.Xdotool({device + "down", button});
    ASSERT_TRUE(prints("pressed " + keys)) << FileContents("input.out");
    desktop.Xdotool({device + "up", button});
    ASSERT_TRUE(prints("released " + keys)) << FileContents("input.out");
  }
  // The "--" keeps xdotool from reading a negative distance as an option. The turn follows the
  // horizontal distance at 0.06 a pixel: 10 gives 0.6 and -50 gives -3, while the 3 pixels
  // downwards print nothing.
  desktop.Xdotool({"mousemove_relative", "--", "10", "3"});
  ASSERT_TRUE(prints("turn 0.6")) << FileContents("input.out");
  desktop.Xdotool({"mousemove_relative", "--", "-50", "0"});
  ASSERT_TRUE(prints("turn -3")) << FileContents("input.out");
}

TEST_F(SceneTest, TheWheelTurnsDuringALoadAndThenEveryEffectAnimates) {
  // Written before the scene starts and removed only after the wheel has been watched, so that the
  // load is still going on while the screenshots are taken.
  WriteFile("hold", "");
  Process scene({KESTAVAR_SCENES, "effects"}, "effects.out");
  EXPECT_TRUE(Animates({1102, 547, 1228, 673}));
  std::filesystem::remove("hold");
  // The doors uncover the left edge last.
  ASSERT_TRUE(desktop.ComesToShow({0, 0, 1, 1}, Look::Colour(0xFF1E3038).Within(0)));
  for (int i = 0; i < EffectGallery::kTileCount; ++i) {
    const platform::Rect tile = EffectGallery::Tile(i);
    // The middle only: the flashes reach into the neighbouring tiles.
    EXPECT_TRUE(Animates({tile.left + 183, tile.top + 90, tile.right - 183, tile.bottom - 90}))
        << i;
  }
  // Process reports -1 for a child killed by a signal, so a 0 here means that the scene handled
  // SIGTERM and left in the ordinary way.
  scene.Signal(SIGTERM);
  EXPECT_EQ(scene.Wait(), 0);
}

TEST_F(SceneTest, AConversationOpensGoesOnAtEachKeyAndCloses) {
  Process scene({KESTAVAR_SCENES, "conversation", "data/stage/stage03_conv_beforeboss.dat"},
                "conversation.out");
  const auto printed = [](const std::string& text) {
    return FileContents("conversation.out").find(text) != std::string::npos;
  };
  ASSERT_TRUE(WaitUntil([&] { return printed("playing data/stage/stage03_conv_beforeboss.dat"); }))
      << FileContents("conversation.out");
  // The lacquered frame of the window, at its left edge.
  ASSERT_TRUE(desktop.ComesToShow({177, 570, 178, 571}, Look::Colour(kLacquer).Within(36)));
  // Eleven lines: each takes a key to finish typing and one to go on. The scene prints "finished"
  // once the window has faded out.
  int presses = 0;
  // A line that has already typed itself out needs only one key, so eleven presses is the least
  // that can read them all. The limit of 60 keeps a stuck conversation from looping for ever, and
  // reaching it fails the test below.
  for (; presses < 60 && !printed("finished"); ++presses) {
    desktop.Tap("Return");
  }
  EXPECT_GE(presses, 11);
  EXPECT_LT(presses, 60);
  scene.Signal(SIGTERM);
  EXPECT_EQ(scene.Wait(), 0);
}

}  // namespace
TEST_F(SceneTest, EveryCharacterMovesAndAttacksInItsTile) {
  Process scene({KESTAVAR_SCENES, "characters"}, "characters.out");
  for (int i = 0; i < CharacterGallery::kTileCount; ++i) {
    const platform::Rect tile = CharacterGallery::Tile(i);
    // Below the labels, which stand still.
    EXPECT_TRUE(Animates({tile.left + 20, tile.top + 90, tile.right - 20, tile.bottom})) << i;
  }
  scene.Signal(SIGTERM);
  EXPECT_EQ(scene.Wait(), 0);
}

TEST_F(SceneTest, EveryWeaponFiresInItsLane) {
  Process scene({KESTAVAR_SCENES, "weapons"}, "weapons.out");
  // The doors uncover the left edge last.
  ASSERT_TRUE(desktop.ComesToShow({0, 0, 1, 1}, Look::Colour(0xFF24343C).Within(0)));
  for (int i = 0; i < WeaponRange::kLaneCount; ++i) {
    // The 60 pixels cut from each side leave the rim of the lane out, so the movement has to be
    // seen well inside it.
    const platform::Rect lane = WeaponRange::Lane(i);
    EXPECT_TRUE(Animates({lane.left + 60, lane.top + 60, lane.right - 60, lane.bottom - 60})) << i;
  }
  scene.Signal(SIGTERM);
  EXPECT_EQ(scene.Wait(), 0);
}

TEST_F(SceneTest, EveryEnemyAndBossActsInItsPen) {
  for (const auto& [name, show] : {std::pair{"enemies", EnemyArena::Show::Enemies},
                                   std::pair{"bosses", EnemyArena::Show::Bosses}}) {
    SCOPED_TRACE(name);
    // Lives for one round of the loop and has been waited for by its end, so the bosses never
    // share the desktop with the enemies. Each round writes a file of its own, "enemies.out" or
    // "bosses.out".
    Process scene({KESTAVAR_SCENES, name}, std::string(name) + ".out");
    // The walls of the first pen show once the doors are open.
    ASSERT_TRUE(desktop.ComesToShow({0, 0, 1, 1}, Look::Colour(0xFF141020).Within(0)));
    for (int i = 0; i < EnemyArena::PenCount(show); ++i) {
      const platform::Rect pen = EnemyArena::Pen(show, i);
      EXPECT_TRUE(Animates({pen.left + 40, pen.top + 40, pen.right - 40, pen.bottom - 40})) << i;
    }
    scene.Signal(SIGTERM);
    EXPECT_EQ(scene.Wait(), 0);
  }
}

}  // namespace e2e
