/*
 * Drives the game to each of its screens by simulated key presses, draws it with the real renderer
 * and compares the frame with a stored picture. The fixture adds that renderer to the script
 * tests' headless game and offers one method for each screen, many building on the one before it.
 * A parameterised test pairs those methods with the names of their pictures. The last test checks
 * the comparison itself, by altering the sprites of one screen and seeing which changes are
 * accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/parameter_file.h"
#include "engine/random.h"
#include "engine/texture_manager.h"
#include "engine/tunable.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_result.h"
#include "frontend/game_mode_title.h"
#include "frontend/save/save_codec.h"
#include "stage/scripts/game_mode_game_stage01.h"
#include "tests/pictures/picture_compare.h"
#include "tests/pictures/screen_renderer.h"
#include "tests/stage/script_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using enum LogicalKey;

/// Filled in by the renderer's factory while the fixture's bases are built.
struct ScreenSlot {
  // Points at the renderer without owning it; null when none could be created.
  ScreenRenderer* screen = nullptr;
};

/// Runs the game's screens as the headless tests do, drawn by the game's own renderer on the
/// display, from a fixed seed.
class PictureTest : private ScreenSlot, public ScriptTest {
 public:
  // `ScreenSlot` is listed before `ScriptTest` among the bases, so it already exists when the
  // factory runs inside the constructor of `ScriptTest`. A member of this class would be
  // initialised only afterwards, and its initialiser would overwrite what the factory stored.
  PictureTest()
      : ScriptTest([slot = static_cast<ScreenSlot*>(this)](platform::testing::Recording& recording)
                       -> std::unique_ptr<platform::Renderer> {
          auto made = ScreenRenderer::Create(recording);
          // Taken before ownership passes on with the return.
          slot->screen = made.get();
          // Without a display the fixture is still built, on a renderer that only records. `SetUp`
          // then reports the lack, since a constructor can't make a fatal assertion.
          if (!made) return std::make_unique<platform::testing::RecordingRenderer>(recording);
          return made;
        }) {
    // As the game starts: with its tuning and the pictures of its weapons.
    BindTunables(ParameterFile::Instance());
    EXPECT_EQ(kestavar.LoadWeaponTextures(), S_OK);
    // Fixes the random numbers, so that a screen looks the same on each run.
    RandomUnit::Seed(20250101);
  }
  ~PictureTest() override {
    // The body of this destructor runs before those of the bases, so the game is still there when
    // the textures are released.
    kestavar.ReleaseWeaponTextures();
    BindTunables(ParameterFile(""));
  }
  void SetUp() override {
    ASSERT_TRUE(screen) << "these tests need a display; scripts/test starts one";
  }

  /// Draws a frame and reads it back.
  platform::Image Shot() {
    // The frame must be drawn first, as `ReadFrame` only reads back what is there.
    Drawn();
    return screen->ReadFrame();
  }
  void ExpectLooksLike(const std::string& name) {
    const PictureCheck check = CheckAgainstReference(Shot(), name);
    EXPECT_TRUE(check.alike) << check.message;
  }
  ScreenRenderer& Screen() const { return *screen; }

  // The ways to each screen, as a player gets there.
  void TitleScreen() {
    auto title = std::make_shared<GameModeTitle>(*device);
    ASSERT_EQ(title->Init(), S_OK);
    Enter(title);
    Frames(30);
  }
  GameModeTitle& Title() { return *Current<GameModeTitle>(); }
  void TitleMenu() {
    TitleScreen();
    Tap(Decision);
    // Waits for the state itself, with a limit, so a menu that never opens fails at the assertion
    // below and does not hang the test.
    for (int i = 0; i < 60 && Title().State() != TitleState::Menu; ++i) Frame();
    ASSERT_EQ(Title().State(), TitleState::Menu);
    // Further frames after the state is reached, before anything is pressed or compared.
    Frames(60);
  }
  void PlayerCount() {
    TitleMenu();
    Tap(Decision);
    for (int i = 0; i < 120 && Title().State() != TitleState::PlayerCountSelect; ++i) Frame();
    ASSERT_EQ(Title().State(), TitleState::PlayerCountSelect);
    Frames(20);
  }
  void DifficultyChoice() {
    PlayerCount();
    Tap(Decision);
    Frames(10);
  }
  /// Over a record with three scenarios open, the first cleared at Easy and Normal, and a few
  /// weapons of each of the first kinds.
  void MainMenu(int panel = -1, bool twoPlayers = false) {
    // The save must be on disk before the menu is created below.
    UserData::OstrelParameters record{.scenarioOpen = {true, true, true}};
    record.scenarioCleared[0] = {true, true};
    // Marks the first three weapons of each kind as obtained.
    for (auto& kind : record.weaponObtained) std::fill_n(kind.begin(), 3, true);
    WriteFile("save.dat", EncodeSave(record));
    auto menu = std::make_shared<GameModeMainMenu>(*device, twoPlayers);
    ASSERT_EQ(menu->Init(), S_OK);
    Enter(menu);
    Frames(10);
    // A negative panel stays at the choice of panels. Otherwise the cursor moves right until it
    // stands on `panel`, so this must be a number it can reach, or the loop does not end.
    if (panel < 0) return;
    while (Current<GameModeMainMenu>()->PanelCursor() != panel) Tap(ButtonRight);
    Frames(20);
    Tap(Decision);
    Frames(20);
  }
  // The table of screens holds pointers to methods without parameters, and default arguments do
  // not carry over to a pointer. These wrappers fix the arguments.
  void MainMenuPanels() { MainMenu(); }
  void CharacterSelect() { MainMenu(0, true); }
  void WeaponSelect() { MainMenu(1, true); }
  void ScenarioSelect() { MainMenu(2); }
  void Result() {
    auto result = std::make_shared<GameModeResult>(*device, false, StageResult{1, 1, 2});
    ASSERT_EQ(result->Init(), S_OK);
    Enter(result);
    Frames(10);
  }
  void Ending() {
    auto ending = kestavar.BuildEnding(*device, false, {6, 1, 0});
    ASSERT_TRUE(ending);
    Enter(ending);
    Frames(10);
  }
  GameModeGameStage01& Stage01(bool twoPlayers) {
    auto& stage = Begin<GameModeGameStage01>(twoPlayers, true);
    // Held down until the script leaves state 0, for at most 400 frames, then released so that it
    // doesn't act on what follows.
    Hold(Bom, 0, true);
    for (int i = 0; i < 400 && stage.ScriptState() == 0; ++i) Frame();
    Hold(Bom, 0, false);
    // Not fatal, because an `ASSERT` can't be used in a function that returns a value.
    EXPECT_EQ(stage.ScriptState(), 1);
    return stage;
  }
  /// At the second line, where the listener stands dimmed behind the speaker.
  void Conversation() {
    // Stops inside the conversation, where `Play` reads it through to reach the game.
    Stage01(false);
    Frames(40);
    // Each line is shown whole, then left: past the two lines of the first speaker to the second.
    for (int tap = 0; tap < 4; ++tap) Tap(Decision);
    Frames(40);
  }
  void Play(bool twoPlayers) {
    auto& stage = Stage01(twoPlayers);
    ReadThrough(stage.BeginConversation());
    Frames(45);
  }
  void OnePlayer() { Play(false); }
  void TwoPlayers() { Play(true); }
  void PauseMenu() {
    Play(false);
    Tap(Pose);
    Frames(10);
  }
  void GameOverMenu() {
    // Two players, unlike the pause menu, which is reached with one.
    Play(true);
    GameOver();
    Frames(10);
  }
};

// A screen's name, which is also the name of its reference picture, and the method that leads
// there.
struct Screen {
  const char* name;
  void (PictureTest::*reach)();
};

// Lets GoogleTest show the name in place of the raw bytes of the struct.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Takes only the parameter interface, as `PictureTest` already brings GoogleTest's `Test` as a
// base and `TestWithParam` would add a second one.
class ScreenPictureTest : public PictureTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenPictureTest, LooksAsItsReference) {
  (this->*GetParam().reach)();
  ExpectLooksLike(GetParam().name);
}

// The names also become the names of the tests, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenPictureTest,
    ::testing::Values(Screen{"title", &PictureTest::TitleScreen},
                      Screen{"title_menu", &PictureTest::TitleMenu},
                      Screen{"player_count", &PictureTest::PlayerCount},
                      Screen{"difficulty", &PictureTest::DifficultyChoice},
                      Screen{"main_menu", &PictureTest::MainMenuPanels},
                      Screen{"character_select", &PictureTest::CharacterSelect},
                      Screen{"weapon_select", &PictureTest::WeaponSelect},
                      Screen{"scenario_select", &PictureTest::ScenarioSelect},
                      Screen{"result", &PictureTest::Result},
                      Screen{"ending", &PictureTest::Ending},
                      Screen{"stage01_conversation", &PictureTest::Conversation},
                      Screen{"stage01_one_player", &PictureTest::OnePlayer},
                      Screen{"stage01_two_players", &PictureTest::TwoPlayers},
                      Screen{"pause_menu", &PictureTest::PauseMenu},
                      Screen{"game_over_menu", &PictureTest::GameOverMenu}),
    [](const auto& screen) { return std::string(screen.param.name); });

/// The first letter of the title menu's chosen item.
bool IsFirstChosenLetter(const platform::Sprite& sprite, const platform::Texture& letters) {
  // Recognised by its place in the texture, the top left corner, and not by its place on the
  // screen, so it is still found after it was moved.
  return sprite.texture == letters && sprite.source.top == 0 && sprite.source.left == 0;
}

TEST_F(PictureTest, AShiftBelowAPixelOrASlightShadePassesWhileAMovedOrMissingElementFails) {
  TitleMenu();
  // Drawn in this same run, so the test depends on no stored picture.
  const platform::Image reference = HalfSize(Shot());
  // Loaded again to get the texture to compare sprites with; this works as long as it yields the
  // same texture that the menu draws from.
  TextureHandle letters;
  ASSERT_EQ(letters.Load("data/texture/TitleMenuString.png"), S_OK);
  const auto moveLetter = [&](float by) {
    // `by` is copied because the inner function outlives this call. `letters` is only referred to,
    // and lives until the test ends.
    return [&letters, by](std::vector<platform::Sprite>& sprites) {
      for (auto& sprite : sprites) {
        if (IsFirstChosenLetter(sprite, letters.Get())) sprite.position.y += by;
      }
    };
  };
  struct Case {
    const char* name;
    std::function<void(std::vector<platform::Sprite>&)> alter;
    bool alike;
  };
  // At half size a letter one pixel lower has moved by half a pixel, within reach of the
  // neighbouring pixels. Four pixels become two, beyond the single neighbour the comparison looks
  // at.
  const Case cases[] = {
      {"drawn again", {}, true},
      {"everything a third of a pixel to the right and down",
       [](std::vector<platform::Sprite>& sprites) {
         for (auto& sprite : sprites) {
           sprite.transform = sprite.transform * platform::MatrixTranslation(0.3f, 0.3f, 0);
         }
       },
       true},
      {"every colour a little darker",
       [](std::vector<platform::Sprite>& sprites) {
         for (auto& sprite : sprites) {
           const platform::Color c = sprite.color;
           // Takes out one channel, scales it and puts it back: 200 becomes 194. The most a
           // channel can lose is 8 levels, from 255 to 247, well within the tolerance. Alpha is
           // kept as it is below.
           const auto darker = [c](int shift) { return ((c >> shift & 0xFF) * 97 / 100) << shift; };
           sprite.color = (c & 0xFF000000) | darker(16) | darker(8) | darker(0);
         }
       },
       true},
      {"a letter one pixel lower", moveLetter(1), true},
      {"a letter four pixels lower", moveLetter(4), false},
      {"a letter missing",
       [&letters](std::vector<platform::Sprite>& sprites) {
         std::erase_if(sprites, [&](const auto& sprite) {
           return IsFirstChosenLetter(sprite, letters.Get());
         });
       },
       false},
  };
  // Looked up before any alteration is set, so `corner` is where the letter normally stands.
  const auto original = Of(Drawn(), "data/texture/TitleMenuString.png");
  const auto letter = std::ranges::find_if(
      original, [&](const auto& sprite) { return IsFirstChosenLetter(sprite, letters.Get()); });
  ASSERT_NE(letter, original.end());
  const platform::Vec3 corner = letter->Place(0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the alteration of the case before, so the changes don't add up. The first case has
    // an empty function and draws the menu unchanged.
    Screen().alter = c.alter;
    const PictureDifference difference = Compare(reference, HalfSize(Shot()));
    EXPECT_EQ(difference.pixels <= kUnexplainedPixelsAllowed, c.alike) << difference.pixels;
    // A picture that passes may have no box at all, so only the failing cases are asked where they
    // differ.
    if (c.alike) continue;
    // Told where the letter stands, and nowhere else.
    const platform::Rect& where = difference.where;
    // The box is in pixels at half size and is doubled to compare it with the letter's corner on
    // the screen.
    EXPECT_GE(2 * where.left, corner.x - 2);
    EXPECT_LE(2 * where.right, corner.x + 70);
    EXPECT_GE(2 * where.top, corner.y - 2);
    EXPECT_LE(2 * where.bottom, corner.y + 74);
  }
}

}  // namespace
}  // namespace ostrel_game
