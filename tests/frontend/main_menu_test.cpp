/*
 * Plays the main menu through pad input and checks its cursors, pictures, sounds and saved
 * choices. StartMenu writes a record to the save file and enters a menu that reads it; Choose then
 * goes from the three panels to the screen of one of them. Choices reach the live record when they
 * are decided, but the file only when the menu goes, so the tests look at the two separately.
 * Drawn sprites are found by their texture and compared by where points of the picture land.
 */
#include <gmock/gmock.h>

#include "actors/weapons/weapon_catalogue.h"
#include "app/door_transition.h"
#include "frontend/difficulty_window.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_title.h"
#include "frontend/main_menu_texts.h"
#include "frontend/save/save_codec.h"
#include "frontend/save/user_data.h"
#include "tests/frontend/menu_fixture.h"
#include "tests/support/drawn_text.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using enum LogicalKey;
using enum MainMenuScreen;
using ::testing::ElementsAre;
using Progress = UserData::OstrelParameters;

constexpr platform::Color kGrey = 0xFF969696;

const WeaponCatalogue::Entries& Entries(WeaponKind kind) { return GetWeaponCatalogue()[kind]; }

class MainMenuTest : public MenuTest {
 protected:
  // Current gives null while another mode runs, so this may be used only as long as the main menu
  // is the current mode.
  GameModeMainMenu& Menu() { return *Current<GameModeMainMenu>(); }
  // This is the live record in memory, which can differ from the file until the menu goes.
  const Progress& Saved() { return GetUserData(); }

  /// A menu over `record`, which is also the file it reads.
  void StartMenu(const Progress& record, bool twoPlayers = false) {
    // The file has to be there before Init, which takes the record from it. Enter then replaces a
    // menu of an earlier round, so a test can call this again and again.
    WriteFile("save.dat", EncodeSave(record));
    auto menu = std::make_shared<GameModeMainMenu>(*device, twoPlayers);
    ASSERT_EQ(menu->Init(), S_OK);
    Enter(menu);
  }
  // Panels 0, 1 and 2 are the characters, the weapons and the scenarios. The cursor goes round
  // these three, so another number would never be reached and the loop would not end.
  void Choose(int panel) {
    while (Menu().PanelCursor() != panel) Tap(ButtonRight);
    Tap(Decision);
  }
  /// How often the three sounds of the menu played during `action`.
  struct Sounds {
    int select;
    int decision;
    int cancel;
    bool operator==(const Sounds&) const = default;
  };
  // Stopping everything first leaves only the voices that the action started. A count of -1 means
  // that the sound could not be loaded.
  Sounds SoundsOf(const std::function<void()>& action) {
    StopAllSounds();
    action();
    return {Playing("data/sound/Select.wav"), Playing("data/sound/Decision.wav"),
            Playing("data/sound/Cancel.wav")};
  }
  /// Whether the text drawn by the glyphs of the font starts within 4 pixels of (x, y).
  bool TextAt(float x, float y) {
    for (const auto& sprite : Drawn()) {
      // The menu's text is black, so sprites of other colours are passed over. One black glyph in
      // the window is enough: for (250, 100) its corner may lie from 246 up to 290 across and from
      // 96 up to 130 down, without the upper ends.
      if (sprite.color != 0xFF000000) continue;
      const platform::Vec3 at = sprite.Place(0, 0);
      if (at.x >= x - 4 && at.x < x + 40 && at.y >= y - 4 && at.y < y + 30) return true;
    }
    return false;
  }
};

TEST_F(MainMenuTest, StartsFromTheSavedChoicesWithItsMusic) {
  const auto& shotguns = Entries(WeaponKind::ShotGun);
  ASSERT_GE(shotguns.size(), 2u);
  // The record keeps a weapon's number, while the menu's cursor is an index into the entries of
  // the kind. The second shotgun must therefore come back as index 1, whatever its number is.
  StartMenu({.playerWeaponKind = {WeaponKind::ShotGun, WeaponKind::AssaultRifle},
             .playerWeaponNumber = {shotguns[1].number, 0},
             .playerCharacter = {CharacterKind::Yuko, CharacterKind::Kappa}});
  EXPECT_EQ(Menu().Screen(), Prepare);
  EXPECT_EQ(Menu().CharacterCursor(0), 1);
  EXPECT_EQ(Menu().CharacterCursor(1), 0);
  EXPECT_EQ(Menu().WeaponKindCursor(0), 1);
  EXPECT_EQ(Menu().WeaponIndexCursor(0), 1);
  // The test relies on a second load of the same path giving the same sound, so that the two can
  // be compared by identity.
  SoundHandle music;
  ASSERT_EQ(music.Load("data/sound/BGM/BGM_mainmanu.wav"), S_OK);
  EXPECT_EQ(CurrentBgm, music.Get());
}

TEST_F(MainMenuTest, ThePanelsSlideRoundToTheCursor) {
  StartMenu({});
  EXPECT_EQ(SoundsOf([&] { Tap(ButtonRight); }), (Sounds{1, 0, 0}));
  // The slowest part of the slide is the height, which needs (350 - 200) / 10 = 15 frames, so
  // after 20 the panels stand still.
  Frames(20);
  const auto& panels = Menu().Panels();
  const auto place = [&](int i) {
    return std::tuple(panels[i].x, panels[i].y, panels[i].scale, panels[i].depth);
  };
  EXPECT_EQ(place(1), std::tuple(640, 350, 0.8f, 0.9f)) << "the weapons, big in the middle";
  EXPECT_EQ(place(2), std::tuple(240, 200, 0.3f, 0.9f)) << "the scenarios, small on the left";
  EXPECT_EQ(place(0), std::tuple(1040, 200, 0.3f, 0.8f)) << "the characters on the right";
  // From panel 1 the first press gives 0 and the second goes round the end to 2.
  Tap(ButtonLeft);
  Tap(ButtonLeft);
  EXPECT_EQ(Menu().PanelCursor(), 2);
}

TEST_F(MainMenuTest, HinaJoinsTheCharactersOnceTheFifthScenarioIsOpen) {
  struct Case {
    bool hinaOpen;
    std::vector<int> cursors;
  };
  // Both cases start on Kappa, at 0. With two characters the presses give 1, 0, 1; with Hina as
  // the third they give 1, 2, 0.
  const Case cases[] = {{false, {1, 0, 1}}, {true, {1, 2, 0}}};
  for (const Case& c : cases) {
    StartMenu({.scenarioOpen = {true, false, false, false, c.hinaOpen}});
    Choose(0);
    std::vector<int> cursors;
    for (int i = 0; i < 3; ++i) {
      Tap(ButtonRight);
      cursors.push_back(Menu().CharacterCursor(0));
    }
    EXPECT_EQ(cursors, c.cursors) << c.hinaOpen;
    // The left press goes from 1 back to 0 while there are two characters, but from 0 round to
    // Hina at 2 when there are three.
    Tap(ButtonLeft);
    EXPECT_EQ(Menu().CharacterCursor(0), c.hinaOpen ? 2 : 0);
    // She has one picture for being under the cursor and one for not, so the two counts are added:
    // one of them is drawn when she is open, and neither when she is not.
    EXPECT_EQ(Of(Drawn(), "data/texture/charcter_select_hina_.png").size() +
                  Of(Drawn(), "data/texture/charcter_select_hina_active.png").size(),
              c.hinaOpen ? 1u : 0u);
  }
}

TEST_F(MainMenuTest, AloneTheFirstPlayerPushesThePartnerOffTheChosenCharacter) {
  struct Case {
    int steps;
    std::vector<CharacterKind> chosen;
  };
  using enum CharacterKind;
  // The partner starts as Yuko.
  const Case cases[] = {{1, {Yuko, Kappa}}, {2, {Hina, Kappa}}, {0, {Kappa, Yuko}}};
  for (const Case& c : cases) {
    // Only the first case makes the two meet: one step takes the first player from Kappa to Yuko,
    // and the partner has to change to Kappa. The case that ends on Hina starts the partner as
    // Kappa, who is free once the first player has moved on.
    StartMenu({.scenarioOpen = {true, true, true, true, true},
               .playerCharacter = {Kappa, c.chosen[0] == Hina ? Kappa : Yuko}});
    Choose(0);
    for (int i = 0; i < c.steps; ++i) Tap(ButtonRight);
    EXPECT_EQ(SoundsOf([&] { Tap(Decision); }).decision, 1);
    EXPECT_EQ(Menu().Screen(), Prepare);
    EXPECT_EQ(Menu().PanelCursor(), 0);
    EXPECT_THAT(Saved().playerCharacter, ElementsAre(c.chosen[0], c.chosen[1]));
  }
}

TEST_F(MainMenuTest, TwoPlayersCannotDecideOnTheSameCharacter) {
  StartMenu({}, true);
  Choose(0);
  Tap(Decision, 0);
  EXPECT_EQ(Of(Drawn(), "data/texture/Kettei.png").size(), 1u);
  // The second player starts on Yuko, at 1, and this press moves them to the character that the
  // first has already decided on.
  Tap(ButtonLeft, 1);
  EXPECT_EQ(Menu().CharacterCursor(1), 0);
  // The refused decision plays the cancel sound and leaves the screen open, so the player can move
  // away and decide again.
  EXPECT_EQ(SoundsOf([&] { Tap(Decision, 1); }), (Sounds{0, 0, 1}));
  EXPECT_EQ(Menu().Screen(), CharacterSelect);
  Tap(ButtonRight, 1);
  Tap(Decision, 1);
  EXPECT_EQ(Menu().Screen(), Prepare);
  EXPECT_THAT(Saved().playerCharacter, ElementsAre(CharacterKind::Kappa, CharacterKind::Yuko));
}

TEST_F(MainMenuTest, WithoutAnyWeaponTheSavedOneStays) {
  StartMenu({});
  Choose(1);
  ASSERT_EQ(Menu().Screen(), WeaponSelect);
  // The press to another kind sounds although no kind has a weapon to show and the cursor stays at
  // 0. A press to another line is silent.
  EXPECT_EQ(SoundsOf([&] { Tap(ButtonRight); }), (Sounds{1, 0, 0}));
  EXPECT_EQ(SoundsOf([&] { Tap(ButtonDown); }), (Sounds{0, 0, 0}));
  EXPECT_EQ(Menu().WeaponKindCursor(0), 0);
  EXPECT_EQ(Menu().WeaponIndexCursor(0), 0);
  Tap(Decision);
  EXPECT_EQ(Menu().Screen(), Prepare);
  EXPECT_EQ(Saved().playerWeaponKind[0], WeaponKind::AssaultRifle);
  EXPECT_EQ(Saved().playerWeaponNumber[0], 0);
}

TEST_F(MainMenuTest, OnlyObtainedWeaponsCanBeChosen) {
  const auto& rifles = Entries(WeaponKind::AssaultRifle);
  const auto& shotguns = Entries(WeaponKind::ShotGun);
  ASSERT_GE(rifles.size(), 4u);
  ASSERT_GE(shotguns.size(), 2u);
  Progress record;
  // The first index is the kind and the second the weapon's number. The players get the rifles at
  // 0 and 3 and the shotgun at 1, which leaves gaps for the cursor to jump.
  record.weaponObtained[0][rifles[0].number] = true;
  record.weaponObtained[0][rifles[3].number] = true;
  record.weaponObtained[1][shotguns[1].number] = true;
  StartMenu(record);
  Choose(1);
  // The previous line names the nearest weapon the players have, however far back it is.
  Tap(ButtonDown);
  // Rifles 1 and 2 are not obtained, so one press goes from 0 to 3.
  EXPECT_EQ(Menu().WeaponIndexCursor(0), 3);
  EXPECT_TRUE(TextAt(250, 100));
  EXPECT_FALSE(TextAt(250, 360));
  EXPECT_EQ(SoundsOf([&] { Tap(ButtonDown); }).select, 0) << "no wrap";
  struct Step {
    LogicalKey key;
    int kind;
    int index;
  };
  // A change of kind passes over kinds without a weapon and lands on the first obtained one. From
  // the shotguns the right key therefore comes round to the rifles, at 0 and not at the 3 where
  // the cursor was before.
  const Step steps[] = {{ButtonRight, 1, 1}, {ButtonRight, 0, 0}, {ButtonLeft, 1, 1}};
  for (const Step& step : steps) {
    Tap(step.key);
    EXPECT_EQ(Menu().WeaponKindCursor(0), step.kind);
    EXPECT_EQ(Menu().WeaponIndexCursor(0), step.index);
  }
  Tap(Decision);
  EXPECT_EQ(Menu().Screen(), Prepare);
  EXPECT_EQ(Saved().playerWeaponKind[0], WeaponKind::ShotGun);
  EXPECT_EQ(Saved().playerWeaponNumber[0], shotguns[1].number);
}

TEST_F(MainMenuTest, ADecidedWeaponWaitsForTheOtherPlayer) {
  StartMenu({}, true);
  Choose(1);
  Tap(Decision, 0);
  EXPECT_EQ(Menu().Screen(), WeaponSelect);
  // The second player's cancel takes both back to the panels, but it does not undo the first
  // player's decision.
  Tap(Cancel, 1);
  EXPECT_EQ(Menu().Screen(), Prepare);
  Choose(1);
  // Player 1 is still decided: the stamp is on the first half only.
  const auto stamps = Of(Drawn(), "data/texture/Kettei.png");
  ASSERT_EQ(stamps.size(), 1u);
  EXPECT_EQ(stamps[0].Place(0, 0).x, 240);
  // The first player needs no second press: this decision is the last one missing, and the screen
  // closes.
  Tap(Decision, 1);
  EXPECT_EQ(Menu().Screen(), Prepare);
}

/// Where a sprite of a picture drawn whole lands, and how large, from its top-left corner.
struct Placed {
  float x;
  float y;
  float depth;
  float scale;
};
// The scale comes from the drawn width over the width of the source. A slice of 348 pixels that
// spans 104.4 on the screen gives 0.3. This holds only for a sprite that is not turned and has a
// source wider than 0.
Placed PlacedAt(const platform::testing::DrawnSprite& sprite) {
  const platform::Vec3 corner = sprite.Place(0, 0);
  const float width = static_cast<float>(sprite.source.Width());
  return {corner.x, corner.y, corner.z, (sprite.Place(width, 0).x - corner.x) / width};
}

TEST_F(MainMenuTest, ThePanelsMoveFiftyPixelsAcrossTenDownAndAGrowthOfAFiftiethAFrame) {
  StartMenu({});
  // Tap would run two frames, and the first step of the slide would be over before it could be
  // looked at.
  Hold(ButtonRight, 0, true);
  Frame();
  Hold(ButtonRight, 0, false);
  ASSERT_EQ(Menu().PanelCursor(), 1);
  // The weapon panel, slice 1, comes from the left slot to the centre one, one step a frame.
  for (int frame = 1; frame <= 16; ++frame) {
    SCOPED_TRACE(frame);
    const auto sprites = Of(Drawn(), "data/texture/mainmenu2.png");
    ASSERT_EQ(sprites.size(), 3u);
    // The three panels share one texture, so the slice is told by the left edge of its source and
    // not by its place in the drawing order.
    const auto weapons =
        std::ranges::find_if(sprites, [](const auto& sprite) { return sprite.source.left == 348; });
    ASSERT_NE(weapons, sprites.end());
    const platform::Vec3 centre = weapons->Place(174, 174);
    // The three parts end at different times: the scale is full at frame 10, the x at frame 8 as
    // 240 + 50 * 8 = 640, and the y at frame 15. The last frame shows that nothing runs past its
    // end.
    EXPECT_EQ(centre.x, std::min(240.0f + 50 * frame, 640.0f));
    EXPECT_EQ(centre.y, std::min(200.0f + 10 * frame, 350.0f));
    EXPECT_NEAR(PlacedAt(*weapons).scale, std::min(0.3f + 0.05f * frame, 0.8f), 1e-4);
    Frame();
  }
}

TEST_F(MainMenuTest, TheArrowsSwingThreePixelsAFrameAndTurnBeyondTwenty) {
  StartMenu({});
  std::vector<float> offsets;
  for (int frame = 0; frame < 40; ++frame) {
    const auto arrows = Of(Drawn(), "data/texture/arrow.png");
    ASSERT_EQ(arrows.size(), 2u);
    const platform::Vec3 right = arrows[0].Place(42, 62.5f);
    const platform::Vec3 left = arrows[1].Place(42, 62.5f);
    EXPECT_EQ(right.y, 350);
    EXPECT_EQ(left.y, 350);
    // The left one is turned half round, so that it points left.
    EXPECT_GT(arrows[1].Place(0, 62.5f).x, left.x);
    EXPECT_EQ(right.x - 880, left.x - 380) << "both swing alike";
    offsets.push_back(right.x - 880);
    Frame();
  }
  int turns = 0;
  for (std::size_t i = 1; i < offsets.size(); ++i) {
    EXPECT_EQ(std::abs(offsets[i] - offsets[i - 1]), 3) << i;
    // The offsets are multiples of 3, so the first one beyond 20 is 21, and the arrow goes no
    // further.
    EXPECT_LE(std::abs(offsets[i]), 21);
    // Two neighbouring steps of opposite sign have a negative product, which marks a turn at the
    // offset between them. For 18, 21, 18 the product is -3 * 3 = -9, and the turn is at 21.
    if (i >= 2 && (offsets[i] - offsets[i - 1]) * (offsets[i - 1] - offsets[i - 2]) < 0) {
      ++turns;
      EXPECT_GE(std::abs(offsets[i - 1]), 20) << "it turns only beyond 20, at " << i;
    }
  }
  EXPECT_GE(turns, 2);
}

TEST_F(MainMenuTest, ANewMenusArrowsGoOnTheWayTheLastMenusWentUntilTheGameStartsAgain) {
  const auto offset = [this] {
    return Of(Drawn(), "data/texture/arrow.png").at(0).Place(42, 62.5f).x - 880;
  };
  const auto swing = [&] {
    std::vector<float> offsets;
    for (int frame = 0; frame < 8; ++frame) {
      offsets.push_back(offset());
      Frame();
    }
    return offsets;
  };
  const auto leaveGoingLeft = [&] {
    // This runs frames as long as the offset grows and stops after the first one in which it
    // falls, for example 18, 21, 18. The menu is then left with its arrows on the way to the left.
    for (float last = offset(); Frame(), offset() > last;) last = offset();
  };
  StartMenu({});
  leaveGoingLeft();
  StartMenu({});
  EXPECT_THAT(swing(), ElementsAre(0, -3, -6, -9, -12, -15, -18, -21))
      << "each visit's offsets start at 0, but not its directions";
  // The swing above ended at -21, where the arrows turn back to the right. They have to go left
  // again, or the reset would make no difference that could be seen.
  leaveGoingLeft();
  GameModeMainMenu::ResetForNewRun();
  StartMenu({});
  EXPECT_THAT(swing(), ElementsAre(0, 3, 6, 9, 12, 15, 18, 21));
}

TEST_F(MainMenuTest, EachPlayersStandPictureStandsAtSixTenthsOnTheirSide) {
  // The first player has Yuko here and the second Kappa, the reverse of a new record, so the sides
  // must follow the players and not the characters.
  StartMenu({.playerCharacter = {CharacterKind::Yuko, CharacterKind::Kappa}}, true);
  Choose(0);
  ASSERT_EQ(Menu().Screen(), CharacterSelect);
  const auto sprites = Drawn();
  const auto yuko = Of(sprites, "data/texture/standpic_10.png");
  const auto kappa = Of(sprites, "data/texture/standpic_0.png");
  ASSERT_EQ(yuko.size(), 1u);
  ASSERT_EQ(kappa.size(), 1u);
  const Placed first = PlacedAt(yuko[0]);
  const Placed second = PlacedAt(kappa[0]);
  EXPECT_EQ(std::tuple(first.x, first.y, first.depth), std::tuple(-50, 120, 0.5f));
  EXPECT_EQ(std::tuple(second.x, second.y, second.depth), std::tuple(900, 120, 0.5f));
  EXPECT_FLOAT_EQ(first.scale, 0.6f);
  EXPECT_FLOAT_EQ(second.scale, 0.6f);
}

TEST_F(MainMenuTest, EachWeaponPanelNamesItsKindAboveAndTheNeighbouringKindsBesideIt) {
  Progress record{.playerWeaponKind = {WeaponKind::ShotGun, WeaponKind::AssaultRifle},
                  .playerWeaponNumber = {Entries(WeaponKind::ShotGun).at(0).number,
                                         Entries(WeaponKind::AssaultRifle).at(0).number}};
  // With every weapon obtained no kind is passed over, so the neighbours named are the ones next
  // to it in the order of the kinds.
  for (auto& kind : record.weaponObtained) kind.fill(true);
  StartMenu(record, true);
  Choose(1);
  ASSERT_EQ(Menu().Screen(), WeaponSelect);
  ASSERT_EQ(Menu().WeaponKindCursor(0), 1);
  ASSERT_EQ(Menu().WeaponKindCursor(1), 0);
  const auto sprites = Drawn();
  const auto at = [](float x, float y, float scale) {
    return platform::MatrixScaling(scale, scale, 1) * platform::MatrixTranslation(x, y, 0);
  };
  const auto kind = [](WeaponKind k) { return std::string(WeaponKindNames[static_cast<int>(k)]); };
  struct Label {
    std::string text;
    platform::Matrix transform;
  };
  // Player 1 on the shotguns, with the anchor (250, 230); player 2 on the rifles, at (875, 230).
  const Label labels[] = {
      {kind(WeaponKind::ShotGun), at(190, 20, 0.45f)},
      {kind(WeaponKind::AssaultRifle), at(250 - 180, 230, 0.25f)},
      {kind(WeaponKind::RocketLauncher), at(250 + 200, 230, 0.25f)},
      {kind(WeaponKind::AssaultRifle), at(820, 18, 0.45f)},
      {kind(WeaponKind::Special), at(875 - 180, 230, 0.25f)},
      {kind(WeaponKind::ShotGun), at(875 + 200, 230, 0.25f)},
  };
  const platform::FontDesc menuFont{92, 700, "MS UI Gothic"};
  // The neighbours stand 180 left and 200 right of the anchor, so 70 and 450 for the first player,
  // 695 and 1075 for the second. The kinds form a ring: left of the rifles, the first kind, comes
  // the last one, Special.
  for (const Label& label : labels) {
    EXPECT_EQ(MissingText(*this, sprites, menuFont,
                          {.text = label.text,
                           .rect = {0, 0, 0, 0},
                           .format = platform::DT_NOCLIP,
                           .color = 0xFF000000,
                           .transform = label.transform}),
              "");
  }
}

TEST_F(MainMenuTest, TheScenarioCursorStopsAtTheFirstClosedScenario) {
  Progress record{.scenarioOpen = {true, true, true}};
  // The first index is the scenario and the second the difficulty. Scenario 1 is cleared on
  // difficulties 0 and 2, so its first and third stars are coloured and the others grey.
  record.scenarioCleared[1][0] = record.scenarioCleared[1][2] = true;
  StartMenu(record);
  Choose(2);
  // Two presses reach scenario 2, the last open one, and the other three must change nothing.
  for (int i = 0; i < 5; ++i) Tap(ButtonDown);
  EXPECT_EQ(Menu().ScenarioCursor(), 2);
  EXPECT_EQ(SoundsOf([&] { Tap(ButtonUp); }).select, 1);
  std::vector<platform::Color> stars;
  for (const auto& star : Of(Drawn(), "data/texture/Star.png")) stars.push_back(star.color);
  EXPECT_THAT(stars, ElementsAre(0xFF00FF00, kGrey, 0xFF0000FF, kGrey, kGrey));
  EXPECT_EQ(Of(Drawn(), "data/texture/Thumbnail.png").at(0).source.left, 519);

  // The window opens, and while it is open the keys are its own.
  Tap(Decision);
  EXPECT_TRUE(DifficultyWindow::IsOpen());
  // The window opened on row 1, so this moves it to 0, while the scenario cursor stays at 1.
  Tap(ButtonUp);
  EXPECT_EQ(Menu().ScenarioCursor(), 1);
  EXPECT_EQ(DifficultyWindow::Cursor(), 0);
  EXPECT_EQ(SoundsOf([&] { Tap(Cancel); }).cancel, 1);
  EXPECT_EQ(Menu().Screen(), ScenarioSelect);
  // The shrinking window needs about ten frames. Only when it has gone does the next Cancel belong
  // to the menu and lead back to the panels.
  Frames(12);
  Tap(Cancel);
  EXPECT_EQ(Menu().Screen(), Prepare);
}

TEST_F(MainMenuTest, EveryMenuSavesTheChoicesWhenItGoes) {
  StartMenu({});
  Choose(0);
  Tap(ButtonRight);
  Tap(Decision);
  EXPECT_EQ(FileContents("save.dat"), EncodeSave({})) << "not before the menu goes";
  // Entering another mode lets go of the menu, and that is when the file is written.
  Enter(std::make_shared<TestMode>());
  Progress saved;
  ASSERT_TRUE(DecodeSave(FileContents("save.dat"), saved));
  EXPECT_THAT(saved.playerCharacter, ElementsAre(CharacterKind::Yuko, CharacterKind::Kappa));
}

TEST_F(MainMenuTest, BackingOutToTheTitleForgetsThisVisitsChoices) {
  StartMenu({});
  Choose(0);
  Tap(ButtonRight);
  Tap(Decision);
  // On the panels Cancel leaves the menu, without a sound. The arrows go at once, but the title
  // takes over some frames later, so the loop below gives it up to 20.
  EXPECT_EQ(SoundsOf([&] { Tap(Cancel); }), (Sounds{0, 0, 0}));
  EXPECT_TRUE(Of(Drawn(), "data/texture/arrow.png").empty());
  for (int i = 0; i < 20 && !Current<GameModeTitle>(); ++i) Frame();
  ASSERT_TRUE(Current<GameModeTitle>());
  EXPECT_TRUE(Current<GameModeTitle>()->HasSave());
  EXPECT_EQ(FileContents("save.dat"), EncodeSave({}));
  // Yuko was decided on in this visit, and the live record is back at Kappa like the file.
  EXPECT_EQ(Saved().playerCharacter[0], CharacterKind::Kappa);
}

TEST_F(MainMenuTest, AFileThatCannotBeReadLeavesTheRecordAsItWas) {
  // The record is filled before Init, so scenario 1 being open afterwards shows that the failed
  // reading did not clear it. Init still succeeds.
  GetUserData() = {.scenarioOpen = {true, true}};
  WriteFile("save.dat", "damaged");
  auto menu = std::make_shared<GameModeMainMenu>(*device, false);
  ASSERT_EQ(menu->Init(), S_OK);
  EXPECT_TRUE(Saved().scenarioOpen[1]);
}

}  // namespace
}  // namespace ostrel_game
