/*
 * Drives the difficulty window by itself, without the menu that owns it: the fixture presses keys,
 * updates the window and records what it draws. The window's state belongs to the class and not to
 * an object, so it outlives a step, and a test opens the window before it steps it. The tests
 * compare that state with the recorded sprites and with the sounds that started, from growing
 * through choosing to shrinking shut.
 */
#include "frontend/difficulty_window.h"

#include <gmock/gmock.h>

#include "app/globals.h"
#include "engine/input/devices.h"
#include "tests/frontend/menu_fixture.h"
#include "tests/support/drawn_text.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using enum LogicalKey;

class DifficultyWindowTest : public MenuTest {
 protected:
  /// One frame of an owner that serves one player.
  void Step(LogicalKey key = Shot, int player = 0) {
    // The key is down for one update of the window only. The second update of the devices lets
    // them see the release, so the same key in the next Step counts as a new press.
    Hold(key, player, true);
    UpdateInputDevices();
    DifficultyWindow::Update(player);
    Hold(key, player, false);
    UpdateInputDevices();
  }
  int StepsUntilOpen() {
    DifficultyWindow::Open();
    // Open counts as the first step, so a window that needs nine more updates gives 10. The limit
    // of 100 ends the loop if the window never stops growing.
    int steps = 1;
    while (DifficultyWindow::State().animating && steps < 100) {
      Step();
      ++steps;
    }
    return steps;
  }
  DrawnSprites DrawWindow() {
    return Record([this] {
      MainSprite->Begin(platform::kSpriteBlendAndSort);
      DifficultyWindow::Draw(*MainSprite, font);
      MainSprite->End();
    });
  }
  /// How often each of the window's sounds played during `action`.
  std::pair<int, int> SelectAndCancelDuring(const std::function<void()>& action) {
    // Voices left from an earlier action would be counted too, so they are stopped first.
    StopAllSounds();
    action();
    return {Playing("data/sound/Select.wav"), Playing("data/sound/Cancel.wav")};
  }

  // The window's pictures and sounds must be loaded before a test draws it or listens to it.
  void SetUp() override { ASSERT_EQ(DifficultyWindow::LoadResources(), S_OK); }
};

TEST_F(DifficultyWindowTest, GrowsInTenStepsAndShowsTheNamesOnlyWhenWhole) {
  DifficultyWindow::Open();
  // Open is the first of the ten steps and this loop makes the other nine. The top-left corner
  // stays at (400, 110) throughout, so the window grows to the right and downwards.
  for (int step = 1; step < 10; ++step) {
    EXPECT_TRUE(DifficultyWindow::State().animating) << step;
    const DrawnSprites sprites = DrawWindow();
    ASSERT_EQ(sprites.size(), 1u) << "only the window while it grows";
    EXPECT_EQ(sprites[0].Place(0, 0).x, 400);
    EXPECT_EQ(sprites[0].Place(0, 0).y, 110);
    Step();
  }
  EXPECT_FALSE(DifficultyWindow::State().animating);
  EXPECT_EQ(DifficultyWindow::State().scale, 1.0f);

  const DrawnSprites sprites = DrawWindow();
  const auto arrows = Of(sprites, "data/texture/arrow.png");
  ASSERT_EQ(arrows.size(), 1u);
  // Half size, on the row of "ふつう", which is where every visit starts.
  const platform::Vec3 tip = arrows[0].Place(42, 62.5f);
  // Row 1 stands at 200 + 70 * 1 = 270, and the middle of the arrow lies 12 below that. Across,
  // the arrow may be anywhere in its swing of 12 around 480.
  EXPECT_NEAR(tip.y, 270 + 12, 0.01);
  EXPECT_NEAR(tip.x, 480, 12.01);
  EXPECT_NEAR(arrows[0].Place(84, 0).x - arrows[0].Place(0, 0).x, 42, 0.01);
  EXPECT_FLOAT_EQ(arrows[0].Depth(), 0.04f);
  // Every other sprite is a glyph of the five names, in black.
  const auto glyphs = sprites.size() - 2;
  // Each of these kana takes 3 bytes in UTF-8, so the 57 bytes are 19 glyphs. The 2 taken off
  // above are the window and the arrow.
  EXPECT_EQ(glyphs, std::string_view("かんたんふつうむずいすごくむずいじごく").size() / 3);
  for (const auto& sprite : sprites) {
    if (sprite.color == 0xFF000000) {
      EXPECT_FLOAT_EQ(sprite.Depth(), 0.01f);
    }
  }
}

TEST_F(DifficultyWindowTest, TheCursorStopsAtBothEndsSilently) {
  StepsUntilOpen();
  struct Case {
    LogicalKey key;
    int cursor;
    int selects;
  };
  // The rows are one sequence and not separate cases: the cursor starts at 1 and each press goes
  // on from where the last one left it. A press against an end keeps the cursor and plays nothing.
  const Case cases[] = {{ButtonUp, 0, 1},   {ButtonUp, 0, 0},   {ButtonDown, 1, 1},
                        {ButtonDown, 2, 1}, {ButtonDown, 3, 1}, {ButtonDown, 4, 1},
                        {ButtonDown, 4, 0}, {ButtonUp, 3, 1}};
  for (const Case& c : cases) {
    const auto [selects, cancels] = SelectAndCancelDuring([&] { Step(c.key); });
    EXPECT_EQ(DifficultyWindow::Cursor(), c.cursor);
    EXPECT_EQ(selects, c.selects) << "at " << c.cursor;
    EXPECT_EQ(cancels, 0);
  }
}

TEST_F(DifficultyWindowTest, CancelShrinksItShutAndTheChoiceStaysUntilReset) {
  StepsUntilOpen();
  Step(ButtonDown);
  const auto [selects, cancels] = SelectAndCancelDuring([&] { Step(Cancel); });
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(DifficultyWindow::State().closing);
  // The step that pressed Cancel is already the first of the shrinking.
  int steps = 1;
  while (DifficultyWindow::IsOpen() && steps < 100) {
    EXPECT_EQ(DrawWindow().size(), 1u) << "no names while it shrinks";
    Step();
    ++steps;
  }
  EXPECT_THAT(steps, ::testing::AllOf(::testing::Ge(10), ::testing::Le(11)));
  EXPECT_TRUE(DrawWindow().empty());
  EXPECT_FALSE(DifficultyWindow::State().closing);

  // Opened again within the same visit, it shows the last choice.
  StepsUntilOpen();
  // The visit began on row 1 and ButtonDown moved it to 2. Closing keeps that row, and only Reset
  // brings back 1.
  EXPECT_EQ(DifficultyWindow::Cursor(), 2);
  DifficultyWindow::Reset();
  EXPECT_FALSE(DifficultyWindow::IsOpen());
  EXPECT_EQ(DifficultyWindow::State().scale, 0);
  EXPECT_EQ(DifficultyWindow::Cursor(), 1);
}

TEST_F(DifficultyWindowTest, TheArrowSwingsTwelvePixelsEachWay) {
  StepsUntilOpen();
  float low = 0;
  float high = 0;
  // Forty steps are enough for the offset to reach both ends, and the exact comparison below also
  // shows that it never passes them.
  for (int i = 0; i < 40; ++i) {
    Step();
    low = std::min(low, DifficultyWindow::State().arrowOffset);
    high = std::max(high, DifficultyWindow::State().arrowOffset);
  }
  EXPECT_EQ(low, -12);
  EXPECT_EQ(high, 12);
}

TEST_F(DifficultyWindowTest, TheArrowPointsAtTheChosenRowAsItSwingsAndTheNamesStandInTheirRows) {
  StepsUntilOpen();
  const platform::FontDesc menuFont{92, 700, "MS UI Gothic"};
  for (int cursor = 1; cursor < 5; ++cursor) {
    SCOPED_TRACE(cursor);
    // Three frames a row catch the arrow at different offsets, so the drawing has to follow the
    // state and not a fixed place.
    for (int frame = 0; frame < 3; ++frame) {
      const DrawnSprites sprites = DrawWindow();
      const auto arrows = Of(sprites, "data/texture/arrow.png");
      ASSERT_EQ(arrows.size(), 1u);
      const platform::Vec3 tip = arrows[0].Place(42, 62.5f);
      EXPECT_FLOAT_EQ(tip.x, 480 + DifficultyWindow::State().arrowOffset);
      EXPECT_FLOAT_EQ(tip.y, 200 + 70 * DifficultyWindow::Cursor() + 12);
      Step();
    }
    Step(ButtonDown);
  }
  const DrawnSprites sprites = DrawWindow();
  // The rows are 70 apart, from 200 for the first name to 200 + 70 * 4 = 480 for the last.
  for (int row = 0; row < 5; ++row) {
    const float y = 200 + 70 * static_cast<float>(row);
    EXPECT_EQ(MissingText(*this, sprites, menuFont,
                          {.text = std::string(DifficultyNames[row]),
                           .format = platform::DT_NOCLIP,
                           .color = 0xFF000000,
                           .transform = platform::MatrixScaling(0.5f, 0.5f, 1) *
                                        platform::MatrixTranslation(500, y, 0.01f)}),
              "");
  }
}

}  // namespace
}  // namespace ostrel_game
