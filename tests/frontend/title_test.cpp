/*
 * Plays the title screen frame by frame with simulated keys and judges it by its state, its cursor
 * and the sprites it drew. The fixture's helpers follow the player's path in order: the start
 * screen, the menu, then the panel that asks for one or two players. From the panel a saved game
 * leads to the main menu, and a new game to the difficulty window. A save must be written before
 * the title starts, since it decides whether Continue can be chosen and where the cursor begins.
 * Several tests count frames exactly, so a Tap or Frame added to a helper can shift their numbers.
 */
#include <gmock/gmock.h>

#include "app/door_transition.h"
#include "app/globals.h"
#include "engine/difficulty.h"
#include "engine/random.h"
#include "frontend/difficulty_window.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_title.h"
#include "frontend/save/save_codec.h"
#include "frontend/save/user_data.h"
#include "stage/game_mode_game_base.h"
#include "tests/frontend/menu_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using enum LogicalKey;
using enum TitleState;
using enum TitleMenuItem;

// Colours carry alpha in the top byte. A menu label has the first when it can be chosen but is not
// under the cursor, the second when it cannot be chosen, and the third under the cursor.
constexpr platform::Color kDim = 0xFF646464;
constexpr platform::Color kUnavailable = 0xFF0A0A0A;
constexpr platform::Color kChosen = 0xFFFF9696;

class TitleTest : public MenuTest {
 protected:
  // Valid only while the title is the current mode. Code that runs until the title is left has to
  // test Current() itself, as FramesUntilLeft() does.
  GameModeTitle& Title() { return *Current<GameModeTitle>(); }
  void StartTitle() {
    auto title = std::make_shared<GameModeTitle>(*device);
    ASSERT_EQ(title->Init(), S_OK);
    Enter(title);
  }
  /// From the title's first frame to its menu, as a player would.
  void OpenMenu() {
    StartTitle();
    Tap(Decision);
    for (int i = 0; i < 60 && Title().State() != Menu; ++i) Frame();
    ASSERT_EQ(Title().State(), Menu);
  }
  /// Chooses the item under the cursor and waits until the panel asks for the players.
  void OpenPanel() {
    Tap(Decision);
    for (int i = 0; i < 120 && Title().State() != PlayerCountSelect; ++i) Frame();
    ASSERT_EQ(Title().State(), PlayerCountSelect);
  }
  /// The colours of the five letters of a menu item.
  std::vector<platform::Color> LabelColours(int item) {
    std::vector<platform::Color> colours;
    for (const auto& sprite : Of(Drawn(), "data/texture/TitleMenuString.png")) {
      // An item's letters share one row of the sheet, 64 pixels high, so item 2, Exit, is known by
      // a source top of 128.
      if (sprite.source.top == 64 * item) colours.push_back(sprite.color);
    }
    return colours;
  }
  void WriteSave() { WriteFile("save.dat", EncodeSave({.scenarioOpen = {true, true}})); }
  // Gives 100 if the title is never left, so callers check the mode that follows.
  int FramesUntilLeft() {
    int frames = 0;
    while (Current<GameModeTitle>() && frames < 100) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(TitleTest, AnyKeySlidesTheLogoAsideAndTheMenuIn) {
  StartTitle();
  // Loading the same file again is expected to give the handle of the track already playing, which
  // is how the music is recognised.
  SoundHandle music;
  ASSERT_EQ(music.Load("data/sound/BGM/BGM_title.wav"), S_OK);
  EXPECT_EQ(CurrentBgm, music.Get());

  const auto logoX = [this] { return Of(Drawn(), "data2/texture/TitleRogo.png").at(0).position.x; };
  EXPECT_EQ(logoX(), 450);
  // Up and Down are no key to start with.
  Tap(ButtonUp);
  Tap(ButtonDown);
  EXPECT_EQ(Title().State(), PressAnyKey);
  EXPECT_EQ(logoX(), 450);

  Hold(Shot, 0, true);
  Frame();
  EXPECT_EQ(Title().State(), Opening);
  // The frame that took the key is already past, so the 24 counts only the frames after it.
  int frames = 0;
  for (; Title().State() == Opening && frames < 100; ++frames) Frame();
  EXPECT_EQ(frames, 24);
  EXPECT_EQ(logoX(), 0);
  // The letters come to rest 64 pixels apart from x 514.
  std::vector<float> xs;
  for (const auto& sprite : Of(Drawn(), "data/texture/TitleMenuString.png")) {
    // The middle of a 64 pixel letter is measured because the swelling leaves it in its column,
    // while the edges move.
    if (sprite.source.top == 128) xs.push_back(sprite.Place(32, 32).x);
  }
  EXPECT_THAT(xs, ::testing::ElementsAre(514, 578, 642, 706, 770));
}

TEST_F(TitleTest, TheChosenLabelsLettersWaveApartByTwoAFrameAndSwellByFourHundredths) {
  OpenMenu();
  // There is no save here, so one step down from New Game passes over Continue and reaches Exit.
  Tap(ButtonDown);
  ASSERT_EQ(Title().MenuCursor(), Exit);
  std::vector<float> waves;
  std::vector<float> swells;
  for (int frame = 0; frame < 8; ++frame) {
    std::vector<platform::testing::DrawnSprite> letters;
    for (const auto& sprite : Of(Drawn(), "data/texture/TitleMenuString.png")) {
      if (sprite.source.top == 128) letters.push_back(sprite);
    }
    ASSERT_EQ(letters.size(), 5u);
    const auto centre = [](const auto& sprite) { return sprite.Place(32, 32); };
    // The drawn width at mid height over the 64 pixels of the source, so 1 means the natural size.
    const auto scale = [](const auto& sprite) {
      return (sprite.Place(64, 32).x - sprite.Place(0, 32).x) / 64;
    };
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(letters[k].color, kChosen);
      EXPECT_FLOAT_EQ(centre(letters[k]).x, 514 + 64 * k) << "each letter stays in its column";
      // Even letters go down and grow, odd ones up and shrink, by as much.
      EXPECT_FLOAT_EQ(centre(letters[k]).y - centre(letters[0]).y,
                      k % 2 == 0 ? 0 : centre(letters[1]).y - centre(letters[0]).y);
    }
    // Neighbours move by the same amount in opposite directions, so half their distance is the
    // wave itself and the height of the row cancels out: 10 down and 10 up are 20 apart, which
    // gives 10.
    waves.push_back((centre(letters[0]).y - centre(letters[1]).y) / 2);
    swells.push_back((scale(letters[0]) - scale(letters[1])) / 2);
    Frame();
  }
  // The press started both again from nothing; the frames of the tap counted two steps.
  EXPECT_THAT(waves, ::testing::ElementsAre(4, 6, 8, 10, 10, 10, 10, 10));
  // The first sample already holds two steps, 2 * 0.04 = 0.08. The next reaches 0.12, where the
  // swelling stops, while the wave goes on to 10.
  for (std::size_t i = 0; i < swells.size(); ++i) {
    EXPECT_NEAR(swells[i], std::min(0.08f + 0.04f * static_cast<float>(i), 0.12f), 1e-4) << i;
  }
}

TEST_F(TitleTest, WithoutASaveTheCursorStepsOverContinue) {
  OpenMenu();
  EXPECT_FALSE(Title().HasSave());
  EXPECT_EQ(Title().MenuCursor(), NewGame);
  EXPECT_THAT(LabelColours(1), ::testing::Each(kUnavailable));
  // Covers both directions and both ends: down over Continue, down round to the top, up round to
  // the bottom, and up over Continue.
  const std::pair<LogicalKey, TitleMenuItem> steps[] = {
      {ButtonDown, Exit}, {ButtonDown, NewGame}, {ButtonUp, Exit}, {ButtonUp, NewGame}};
  for (const auto& [key, item] : steps) {
    Tap(key);
    EXPECT_EQ(Title().MenuCursor(), item);
  }
  EXPECT_THAT(LabelColours(0), ::testing::Each(kChosen));
  EXPECT_THAT(LabelColours(2), ::testing::Each(kDim));
}

TEST_F(TitleTest, CancelPicksExitAndExitEndsTheGameWithoutSaving) {
  OpenMenu();
  // Cancel only moves the cursor; leaving still takes a Decision.
  Tap(Cancel);
  EXPECT_EQ(Title().MenuCursor(), Exit);
  Tap(Decision);
  EXPECT_TRUE(DoorTransition.closed);
  // The limit turns a title that never ends into a failed check below instead of an endless loop.
  int frames = 0;
  while (Frame() && frames < 40) ++frames;
  EXPECT_TRUE(Ended());
  EXPECT_FALSE(DoorTransition.moving);
  EXPECT_EQ(FileContents("save.dat"), "<missing>");
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_FALSE(EndsInFailure) << "leaving by the menu is no failure";
}

TEST_F(TitleTest, WithASaveContinueOpensTheMainMenuForTheChosenPlayers) {
  WriteSave();
  OpenMenu();
  EXPECT_TRUE(Title().HasSave());
  EXPECT_EQ(Title().MenuCursor(), Continue);
  OpenPanel();
  // The answers fade in first, and until they are whole a choice is not taken.
  Tap(ButtonDown);
  Tap(Decision);
  EXPECT_EQ(Title().State(), PlayerCountSelect);
  Frames(20);
  const auto rows = Of(Drawn(), "data/texture/PlayerSelect.png");
  // Two rows of six slices, drawn row by row, so index 0 begins the first row and index 6 the
  // second.
  ASSERT_EQ(rows.size(), 12u);
  // The Down pressed during the fade did move the cursor; only the Decision was dropped.
  EXPECT_EQ(rows[6].color, kChosen) << "the second row: two players";
  EXPECT_EQ(rows[0].color, platform::kWhite);

  Tap(Decision);
  FramesUntilLeft();
  auto* menu = Current<GameModeMainMenu>();
  ASSERT_TRUE(menu);
  SettleDoors();
  EXPECT_FALSE(DoorTransition.closed) << "the menu opens the doors";
  EXPECT_THAT(Of(Drawn(), "data/texture/mainmenu.png"), ::testing::SizeIs(1));
}

TEST_F(TitleTest, EitherPlayerContinuesForOneOrTwoAndTheMainMenuReadsThatMany) {
  struct Case {
    int chooser;
    bool twoPlayers;
  };
  for (const Case c : {Case{0, false}, Case{0, true}, Case{1, false}, Case{1, true}}) {
    SCOPED_TRACE(std::to_string(c.chooser) + (c.twoPlayers ? " for two" : " for one"));
    // A window left open elsewhere would take the keys of the panel.
    DifficultyWindow::Reset();
    WriteSave();
    OpenMenu();
    ASSERT_EQ(Title().MenuCursor(), Continue);
    // OpenPanel() takes no player, so its steps are repeated here with the chooser's keys.
    Tap(Decision, c.chooser);
    for (int i = 0; i < 120 && Title().State() != PlayerCountSelect; ++i) Frame();
    ASSERT_EQ(Title().State(), PlayerCountSelect);
    Frames(20);
    // The panel starts on one player, so only the cases for two need a step.
    if (c.twoPlayers) Tap(ButtonDown, c.chooser);
    Tap(Decision, c.chooser);
    FramesUntilLeft();
    EXPECT_EQ(MainMenuReadsPlayer2(), c.twoPlayers);
  }
}

TEST_F(TitleTest, ThePanelsRowsStandAt480And620AndTheChosenOneWaves) {
  OpenMenu();
  OpenPanel();
  Frames(20);
  Tap(ButtonDown);
  // The wave grows by 2 a frame up to 10, so eight frames are more than enough for it to settle.
  Frames(8);
  const auto sprites = Of(Drawn(), "data/texture/PlayerSelect.png");
  ASSERT_EQ(sprites.size(), 12u);
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    const bool chosen = row == 1;
    for (int k = 0; k < 6; ++k) {
      const auto& slice = sprites[static_cast<std::size_t>(6 * row + k)];
      // For row 1 and k 2 the source is {128, 64, 192, 128}, and the slice's centre stands at x
      // 514 + 128 = 642.
      EXPECT_EQ(slice.source, (platform::Rect{64 * k, 64 * row, 64 * k + 64, 64 * row + 64}));
      const platform::Vec3 centre = slice.Place(32, 32);
      EXPECT_FLOAT_EQ(centre.x, 514 + 64 * k);
      // Whole, the chosen row's letters have waved 10 apart from the row.
      const float wave = chosen ? (k % 2 == 0 ? 10.0f : -10.0f) : 0.0f;
      EXPECT_FLOAT_EQ(centre.y, (row == 0 ? 480 : 620) + wave);
      EXPECT_FLOAT_EQ(centre.z, 0.15f);
      EXPECT_EQ(slice.color, chosen ? kChosen : platform::kWhite);
    }
  }
}

TEST_F(TitleTest, TheFirstChoiceInThePanelWaitsSeventeenFrames) {
  WriteSave();
  OpenMenu();
  OpenPanel();
  int frames = 0;
  for (; frames < 40; ++frames) {
    // The key is let go in between so that each pass makes a new press.
    Hold(Decision, 0, true);
    Frame();
    Hold(Decision, 0, false);
    if (!Current<GameModeTitle>() || DoorTransition.closed) break;
    Frame();
  }
  // From 0 to 255 in steps of 15 takes 17 frames. Pass n presses on frame 2n + 1, so the press on
  // frame 17 belongs to pass 8.
  EXPECT_EQ(frames, 8) << "every other frame a press, from an alpha of 0 in steps of 15";
}

TEST_F(TitleTest, CancelRollsThePanelUpAgain) {
  OpenMenu();
  OpenPanel();
  Frames(20);
  // Moves off the first answer before cancelling, so that the check at the end proves the panel
  // starts again on one player.
  Tap(ButtonDown);
  Tap(Cancel);
  EXPECT_EQ(Title().State(), PanelClosing);
  int frames = 0;
  while (Title().State() == PanelClosing && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(Title().State(), Menu);
  EXPECT_EQ(Title().MenuCursor(), NewGame);
  // Asked again, the panel starts on one player.
  OpenPanel();
  Frames(20);
  EXPECT_EQ(Of(Drawn(), "data/texture/PlayerSelect.png").at(0).color, kChosen);
}

TEST_F(TitleTest, ANewGameAsksForTheDifficultyAndTakesItEvenWhileTheWindowGrows) {
  OpenMenu();
  OpenPanel();
  Frames(20);
  Tap(Decision);
  EXPECT_TRUE(DifficultyWindow::IsOpen());
  // Both players' keys reach the window: it is whole after five frames.
  Frames(4);
  EXPECT_EQ(DifficultyWindow::State().scale, 1.0f);
  Tap(ButtonDown);
  EXPECT_EQ(DifficultyWindow::Cursor(), 2);
  // Neither the cursor of the panel nor the panel itself answers while the window is open.
  EXPECT_EQ(Title().State(), PlayerCountSelect);
  // The window takes this key. Had the panel seen it too, its state would now be PanelClosing.
  Tap(Cancel);
  EXPECT_EQ(Title().State(), PlayerCountSelect);
  EXPECT_TRUE(DifficultyWindow::State().closing);
  // A Decision still counts while the window closes, and takes the row the cursor was left on, 2.
  Tap(Decision);
  // The stage is already built but not yet entered, so it is read from the title, which is still
  // the current mode.
  const auto* stage = dynamic_cast<const GameModeGameBase*>(Title().Chosen());
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->StageDifficulty(), 2);
}

TEST_F(TitleTest, CloudsDriftLeftAndComeBackFromTheRight) {
  StartTitle();
  // A fixed seed makes the run repeatable from here on.
  RandomUnit::Seed(7);
  for (int frame = 0; frame < 2000; ++frame) {
    Frame();
    if (frame % 100 != 0) continue;
    for (const auto& cloud : Of(Drawn(), "data/texture/cloud.png")) {
      EXPECT_EQ(cloud.source.Height(), 200);
      EXPECT_EQ(cloud.source.top % 200, 0);
      // A cloud that has drifted out on the left is placed again on the right, so its position
      // stays within these two limits.
      EXPECT_GE(cloud.position.x, -1024);
      EXPECT_LE(cloud.position.x, 1580);
      EXPECT_GE(cloud.color >> 24, 150u);
      EXPECT_LE(cloud.color >> 24, 254u);
    }
  }
  // Clouds are reused, so after 2000 frames there are still five.
  EXPECT_EQ(Of(Drawn(), "data/texture/cloud.png").size(), 5u);
}

}  // namespace
}  // namespace ostrel_game
