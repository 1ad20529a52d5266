/*
 * Drives the title and the main menu with key taps until a stage starts, then checks that the
 * stage got its number, difficulty, set-ups and shared hit points from the right place. Two paths
 * lead to the difficulty window, one through a new game and one through the scenario select, and
 * both finish in the same helper, which confirms the window and waits for the stage. The save is
 * written before either path begins, because it decides where the title's cursor starts and what
 * the menus offer. One test skips the menus and builds the stages directly, and another makes both
 * paths fail on a damaged picture.
 */
#include <gmock/gmock.h>

#include <functional>

#include "actors/characters/shared_max_hit_point.h"
#include "app/door_transition.h"
#include "app/globals.h"
#include "engine/difficulty.h"
#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"
#include "frontend/difficulty_window.h"
#include "frontend/frontend_tunables.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_title.h"
#include "frontend/save/save_codec.h"
#include "frontend/save/user_data.h"
#include "frontend/stage_starter.h"
#include "stage/game_mode_game_base.h"
#include "tests/frontend/menu_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using enum LogicalKey;
using Progress = UserData::OstrelParameters;

/// The five values of a player's set-up, to compare.
auto Values(const PlayerSetup& setup) {
  // The tuple brings its own comparison and holds copies, so a set-up passed in braces need not
  // outlive the call.
  return std::tuple(setup.character, setup.weaponKind, setup.weaponNumber, setup.level, setup.exp);
}

class StageStartTest : public MenuTest {
 protected:
  // The tunables are reached through static names, not through the fixture, so the destructor
  // binds them again to keep this binding from lasting into later tests.
  StageStartTest() { BindTunables(ParameterFile::Instance()); }
  ~StageStartTest() override { BindTunables(ParameterFile("")); }

  /// Confirms the difficulty window on its third row and waits for the stage.
  GameModeGameBase* ConfirmHard() {
    // The first Decision opens the window and the frames let it grow. Its cursor starts on row 1,
    // so one step down gives row 2, the index checked below.
    Tap(Decision);
    Frames(12);
    Tap(ButtonDown);
    Tap(Decision);
    // Stops on a stage, on the end of the game or after 40 frames. A start that fails therefore
    // gives null, which the damaged picture test relies on.
    for (int i = 0; i < 40 && !Current<GameModeGameBase>() && !Ended(); ++i) Frame();
    GameModeGameBase* stage = Current<GameModeGameBase>();
    if (stage) {
      const DifficultyLevel hard = ReadDifficulty(2);
      EXPECT_EQ(stage->Level().difficulty, 2);
      EXPECT_EQ(stage->Level().enemyHitpointMagni, hard.enemyHitpointMagni);
      EXPECT_EQ(stage->Level().enemyAttackPowerMagni, hard.enemyAttackPowerMagni);
    }
    return stage;
  }
  /// From the title's first frame to its difficulty window, for two players.
  void ChooseNewGame() {
    auto title = std::make_shared<GameModeTitle>(*device);
    ASSERT_EQ(title->Init(), S_OK);
    Enter(title);
    // Drops the local reference, so that this function does not keep the title alive after the
    // game has left it.
    title = nullptr;
    Tap(Decision);
    for (int i = 0; i < 60 && Current<GameModeTitle>()->State() != TitleState::Menu; ++i) Frame();
    // Needs a save on disk: the cursor then starts on Continue and one step up is New Game.
    // Without a save it starts on New Game, and the same key would land on Exit.
    Tap(ButtonUp);
    ASSERT_EQ(Current<GameModeTitle>()->MenuCursor(), TitleMenuItem::NewGame);
    Tap(Decision);
    for (int i = 0; i < 100 && Current<GameModeTitle>()->State() != TitleState::PlayerCountSelect;
         ++i) {
      Frame();
    }
    // The panel takes no Decision until its answers have faded in, which needs 17 frames. The
    // Decision that depends on this wait is the first one in ConfirmHard().
    Frames(20);
    Tap(ButtonDown);
  }
  /// From the main menu's first frame to the scenario select on its second stage.
  void ChooseSecondScenario() {
    auto menu = std::make_shared<GameModeMainMenu>(*device, false);
    ASSERT_EQ(menu->Init(), S_OK);
    Enter(menu);
    menu = nullptr;
    Tap(ButtonLeft);
    Tap(Decision);
    ASSERT_EQ(Current<GameModeMainMenu>()->Screen(), MainMenuScreen::ScenarioSelect);
    Tap(ButtonDown);
  }
};

TEST_F(StageStartTest, ANewGameStartsTheFirstStageWithFixedSetUpsAndLeavesTheProgressAlone) {
  // The characters and levels differ from the fixed ones expected below, so a set-up taken from
  // the save would show.
  const Progress saved{.maxHitPoint = 1500,
                       .characterLevel = {7, 7, 7},
                       .playerCharacter = {CharacterKind::Hina, CharacterKind::Kappa}};
  WriteFile("save.dat", EncodeSave(saved));
  ChooseNewGame();

  GameModeGameBase* stage = ConfirmHard();
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->StageNumber(), 1);
  EXPECT_EQ(stage->StageDifficulty(), 2);
  EXPECT_TRUE(stage->TwoPlayers());
  EXPECT_TRUE(stage->ReturnsToTitle());
  EXPECT_EQ(Values(stage->Setup(0)),
            Values({CharacterKind::Kappa, WeaponKind::AssaultRifle, 0, 1, 0}));
  EXPECT_EQ(Values(stage->Setup(1)),
            Values({CharacterKind::Yuko, WeaponKind::AssaultRifle, 0, 1, 0}));
  EXPECT_EQ(stage->SharedMax().value,
            static_cast<std::uint32_t>(tunables::DefaultStatus::HitPoint.Get()));
  EXPECT_EQ(GetUserData(), saved);
  EXPECT_EQ(DifficultyWindow::Cursor(), 1) << "the next visit starts on ふつう";
  EXPECT_FALSE(DifficultyWindow::IsOpen());
}

TEST_F(StageStartTest, TheScenarioSelectStartsTheChosenStageWithTheSavedSetUps) {
  // Levels belong to characters, weapons to players. Player 1 is Hina and gets the third level, 6;
  // player 2 is Yuko and gets the second, 4, although the players' own indices are 0 and 1.
  Progress saved{.maxHitPoint = 1300,
                 .characterLevel = {2, 4, 6},
                 .scenarioOpen = {true, true, false, false, true},
                 .playerWeaponKind = {WeaponKind::ShotGun, WeaponKind::AssaultRifle},
                 .playerWeaponNumber = {0, 1},
                 .playerCharacter = {CharacterKind::Hina, CharacterKind::Yuko}};
  WriteFile("save.dat", EncodeSave(saved));
  ChooseSecondScenario();

  GameModeGameBase* stage = ConfirmHard();
  ASSERT_TRUE(stage);
  EXPECT_EQ(stage->StageNumber(), 2);
  EXPECT_FALSE(stage->TwoPlayers());
  EXPECT_FALSE(stage->ReturnsToTitle());
  EXPECT_EQ(Values(stage->Setup(0)), Values({CharacterKind::Hina, WeaponKind::ShotGun, 0, 6, 0}));
  // The second set-up is filled from the save even though this stage is for one player.
  EXPECT_EQ(Values(stage->Setup(1)),
            Values({CharacterKind::Yuko, WeaponKind::AssaultRifle, 1, 4, 0}));
  EXPECT_EQ(stage->SharedMax().value, 1300u);
  Progress written;
  ASSERT_TRUE(DecodeSave(FileContents("save.dat"), written)) << "the menu saved as it went";
  EXPECT_EQ(written, saved);
}

TEST_F(StageStartTest, EachScenarioBuildsItsOwnStageOnItsMapAndOnlyTheFirstReturnsToTheTitle) {
  struct Scenario {
    std::int32_t stage;
    const char* baseMap;
  };
  // Indexed by scenario, which counts from 0 while the stages count from 1.
  constexpr Scenario kScenarios[] = {
      {1, "data/stage/stage01_ev01.me4"},  {2, "data/stage/stage02_ev01.me4"},
      {3, "data/stage/stage03_ev01.me4"},  {4, "data2/stage/stage04_ev01.me4"},
      {5, "data2/stage/stage05_ev01.me4"}, {6, "data/stage/stage06_ev01.me4"}};
  // What the menus choose; the stage and its map are the stage's own whatever the setup says.
  const StageSetup chosen{.stage = 9,
                          .baseMap = "data/stage/no_such_map.me4",
                          .difficulty = 3,
                          .player1 = {CharacterKind::Hina, WeaponKind::ShotGun, 1, 5, 40},
                          .twoPlayers = true,
                          .maxHitPoint = 1200,
                          .player2 = {CharacterKind::Yuko, WeaponKind::AssaultRifle, 0, 2, 7},
                          .backToTitle = true};
  for (std::int32_t scenario = 0; scenario < 6; ++scenario) {
    SCOPED_TRACE(scenario);
    const PendingMode pending = BuildStage(scenario, *device, chosen);
    ASSERT_TRUE(pending);
    const auto stage = std::dynamic_pointer_cast<GameModeGameBase>(pending.mode);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->StageNumber(), kScenarios[scenario].stage);
    EXPECT_EQ(stage->BaseMap(), kScenarios[scenario].baseMap);
    // The setup asks for the return to the title in all six rounds, but only scenario 0 keeps it.
    EXPECT_EQ(stage->ReturnsToTitle(), scenario == 0);
    EXPECT_EQ(stage->StageDifficulty(), 3);
    EXPECT_TRUE(stage->TwoPlayers());
    EXPECT_EQ(stage->GetPlayers().size(), 2u);
    EXPECT_EQ(Values(stage->Setup(0)), Values(chosen.player1));
    EXPECT_EQ(Values(stage->Setup(1)), Values(chosen.player2));
    EXPECT_EQ(stage->SharedMax().value, 1200u);
  }
  // Index 6 is one past the last scenario and gives an empty result, not a stage.
  EXPECT_FALSE(BuildStage(6, *device, chosen));
}

// A stage that cannot start ends the game, from the title as from the main menu, and the box
// says which file of which pack it could not use.
TEST_F(StageStartTest, AStageWithADamagedPictureEndsTheGameWithABoxNamingThePictureAndItsPack) {
  // Serves both paths: its presence puts the title's cursor on Continue, and its second flag opens
  // the scenario that the main menu path chooses.
  WriteFile("save.dat", EncodeSave({.scenarioOpen = {true, true}}));
  constexpr const char* kPicture = "data/texture/effect_explosion2.png";
  varnellibrary::LoadedFile picture;
  ASSERT_EQ(varnellibrary::LoadFileFromPacks(kPicture, picture), S_OK);
  // One byte of its header changed, as a bad disk or download would.
  WriteFile("damaged.dat",
            tools::BuildPack({{kPicture, Patched(std::string(picture.Bytes()), 17, "\xFF")}}));
  UseGamePacks();  // Only those: the tuning file may have registered more.
  auto& packs = varnellibrary::PackFileList();
  // Goes to the front so that this copy of the picture is found before the one in the game's own
  // packs.
  packs.insert(packs.begin(), std::make_shared<varnellibrary::FilePackLoader>("damaged.dat"));
  const std::string told = "初期化に失敗しました。\n" + std::string(kPicture) +
                           "（damaged.dat）は壊れていて画像として読めません。";

  const std::function<void()> starts[] = {[this] { ChooseNewGame(); },
                                          [this] { ChooseSecondScenario(); }};
  for (const auto& start : starts) {
    SCOPED_TRACE(&start - starts);
    // Both paths run in one test, so the box and the failure flag of the first must be cleared, or
    // the second would see two boxes and a flag already set.
    boxes.shown.clear();
    EndsInFailure = false;
    start();
    EXPECT_EQ(ConfirmHard(), nullptr);
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(EndsInFailure);
    EXPECT_THAT(boxes.Texts(), ::testing::ElementsAre(told));
  }
}

}  // namespace
}  // namespace ostrel_game
