/*
 * Drives a stage frame by frame through play, pause, retry, quit, game over and stage end, and
 * checks what each leads to. Input goes in through held or tapped keys, damage through the players
 * and clearing through a replaceable script; results are read from the stage, its menus, the
 * recorded exits, the message boxes and the global door state. Many checks pin exact frame counts,
 * so the number of frames a helper runs is part of the test. User data is global too, and the
 * tests that inspect the record clear it first.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "actors/enemies/enemy_manager.h"
#include "actors/enemies/enemy_tunables.h"
#include "app/door_transition.h"
#include "app/globals.h"
#include "engine/difficulty.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"
#include "frontend/save/user_data.h"
#include "stage/field/field_map.h"
#include "tests/stage/stage_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr const char* kSelect = "data/sound/Select.wav";
constexpr const char* kDecision = "data/sound/Decision.wav";

// Also the base of the parameterised quit and stage-end tests. An ASSERT inside a helper returns
// from that helper only, so the test that called it carries on after the failure.
class StageModeTest : public StageTest {
 protected:
  /// Opens the pause menu and lets it fade in.
  void Pause() {
    Tap(LogicalKey::Pose);
    ASSERT_EQ(Stage().State(), StageModeState::Pause);
  }
  /// Puts the only player down and waits for the game-over menu to take input.
  void GameOver() {
    KnockDown(0);
    // The death counter needs 68 frames to reach its limit of 135, and the title then fades in by
    // 3 a frame: 85 * 3 = 255. With fewer frames the menu would still ignore input.
    Frames(68 + 85);
    ASSERT_TRUE(Stage().IsGameOver());
    ASSERT_EQ(Stage().Menus().GameOverFade(), 255);
  }
  platform::Vec2 Position(int player) const {
    return Player(player).GetBody()->GetPositionPixels();
  }
  /// Once a retry has been chosen: until the stage has loaded again and its doors are open.
  void FinishRetry() {
    // Counted from the current value because a retry reloads the same stage object, which is also
    // why a test's reference to it stays valid. The 40 frames only bound the wait; the ASSERT
    // below reports a load that did not come.
    const int loads = Stage().loads;
    for (int i = 0; i < 40 && Stage().loads == loads; ++i) Frame();
    ASSERT_EQ(Stage().loads, loads + 1);
    SettleDoors();
  }
};

TEST_F(StageModeTest, InitPlacesThePlayersAtTheirStartsReadyToPlay) {
  TestStage& stage = Begin({.twoPlayers = true});
  EXPECT_EQ(stage.State(), StageModeState::Play);
  EXPECT_EQ(stage.loads, 1);
  ASSERT_EQ(stage.GetPlayers().size(), 2u);
  // Column 4 gives 4 * 64 + 32 = 288 and row 8 gives 8 * 64 + 32 = 544, the middle of the start
  // cell.
  EXPECT_NEAR(Position(0).x, kStart1X, 0.5);
  EXPECT_NEAR(Position(0).y, kStartY, 0.5);
  EXPECT_NEAR(Position(1).x, kStart2X, 0.5);
  EXPECT_EQ(Player(0).HitPoint(), 1000u);
  EXPECT_EQ(stage.SharedMax().value, 1000u);
  EXPECT_FALSE(stage.IsWorldFrozen());
  // The doors are the loader's to open.
  EXPECT_FALSE(DoorTransition.closed);
}

TEST_F(StageModeTest, WithOnePlayerTheSecondStartPlacesNobody) {
  TestStage& stage = Begin();
  ASSERT_EQ(stage.GetPlayers().size(), 1u);
  EXPECT_NEAR(Position(0).x, kStart1X, 0.5);
}

TEST_F(StageModeTest, InitFailsOnAnUnreadableMapAndOnAFailedLoader) {
  // Built directly because Begin expects Init to succeed. The message lists the packs that were
  // searched, so it also names the fixture's room.dat.
  auto missing = std::make_shared<TestStage>(
      *device, TestStage::Options{.baseMap = "data/stage/no_such_map.me4"});
  EXPECT_EQ(missing->Init(), E_FAIL);
  EXPECT_THAT(boxes.Texts(), ElementsAre(StartsWith(
                                 "ファイルのロードに失敗しました。\ndata/stage/no_such_map.me4 が "
                                 "data.dat にも data2.dat にも room.dat にも")));

  auto refused = std::make_shared<TestStage>(*device, TestStage::Options{.baseMap = kRoom});
  // The map is readable this time, so the failure can come only from the loader.
  refused->loader = [] { return E_FAIL; };
  EXPECT_EQ(refused->Init(), E_FAIL);
}

TEST_F(StageModeTest, AStageWithACharacterThatDoesNotExistRefusesToStart) {
  auto stage = std::make_shared<TestStage>(
      *device, TestStage::Options{.baseMap = kRoom, .player1 = {static_cast<CharacterKind>(7)}});
  // The constructor has no way to return an error: the unknown kind leaves the player list empty,
  // and it is Init that reports the failure.
  EXPECT_TRUE(stage->GetPlayers().empty());
  EXPECT_EQ(stage->Init(), E_FAIL);
}

TEST_F(StageModeTest, PausingStopsTheWorldAndTheScriptUntilResumed) {
  TestStage& stage = Begin();
  Pause();
  EXPECT_EQ(stage.Menus().Cursor(), 0);
  const int scriptCalls = stage.scriptCalls;
  const platform::Vec2 before = Position(0);
  // Up would walk the player if the world were still running, so an unchanged position shows that
  // the input did not reach it.
  Hold(LogicalKey::ButtonUp, 0, true);
  Frames(10);
  Hold(LogicalKey::ButtonUp, 0, false);
  EXPECT_EQ(stage.scriptCalls, scriptCalls);
  EXPECT_EQ(Position(0), before);
  // The menu has faded in, and the chosen item has grown, to their limits.
  EXPECT_EQ(stage.Menus().PauseDim(), 120);
  EXPECT_EQ(stage.Menus().MenuAlpha(), 255);
  EXPECT_FLOAT_EQ(stage.Menus().CursorScale(), 1.3f);

  Tap(LogicalKey::Pose);
  EXPECT_EQ(stage.State(), StageModeState::Play);
  // Tap runs two frames, the press and the release, so the script has already run again by now.
  // Only one fade step has been taken: 20 off the dim and 42 off the alpha.
  EXPECT_GT(stage.scriptCalls, scriptCalls);
  // And fades out again.
  EXPECT_EQ(stage.Menus().PauseDim(), 120 - 20);
  EXPECT_EQ(stage.Menus().MenuAlpha(), 255 - 42);
  // Ten frames are more than enough: 120 falls to 0 in 6 steps of 20, and 255 in 7 steps of 42,
  // the last one stopping at 0.
  Frames(10);
  EXPECT_EQ(stage.Menus().PauseDim(), 0);
  EXPECT_EQ(stage.Menus().MenuAlpha(), 0);
}

TEST_F(StageModeTest, ThePauseMenusCursorGoesRoundItsThreeItems) {
  TestStage& stage = Begin();
  Pause();
  struct Step {
    LogicalKey key;
    std::int32_t cursor;
  };
  // From item 0 the cursor goes up to 2, up to 1, down to 2 and down to 0, so both wraps are
  // crossed.
  for (const auto [key, cursor] :
       {Step{LogicalKey::ButtonUp, 2}, Step{LogicalKey::ButtonUp, 1},
        Step{LogicalKey::ButtonDown, 2}, Step{LogicalKey::ButtonDown, 0}}) {
    // Silenced before each step, so that the count of 1 below belongs to this move alone.
    StopAllSounds();
    // Held for a single frame instead of tapped, because the scale is back at 1.0 only on the
    // frame of the move and grows again afterwards. The release frame makes the next press a new
    // one.
    Hold(key, 0, true);
    Frame();
    EXPECT_EQ(stage.Menus().Cursor(), cursor);
    EXPECT_FLOAT_EQ(stage.Menus().CursorScale(), 1.0f);
    EXPECT_EQ(Playing(kSelect), 1);
    Hold(key, 0, false);
    Frame();
  }
}

TEST_F(StageModeTest, EitherPlayersPadPausesAndChoosesEvenWithOnePlayer) {
  TestStage& stage = Begin();
  // Pad 1 belongs to the second player, who does not exist here. The cursor opens on item 0, so
  // Decision resumes.
  Tap(LogicalKey::Pose, 1);
  EXPECT_EQ(stage.State(), StageModeState::Pause);
  Tap(LogicalKey::Decision, 1);
  EXPECT_EQ(stage.State(), StageModeState::Play);
  EXPECT_EQ(Playing(kDecision), 1);
}

TEST_F(StageModeTest, APauseStartsOnResumeEachTime) {
  TestStage& stage = Begin();
  Pause();
  // Leaves the cursor on item 1 before closing, so a menu that remembered its position would fail
  // below.
  Tap(LogicalKey::ButtonDown);
  Tap(LogicalKey::Pose);
  Pause();
  EXPECT_EQ(stage.Menus().Cursor(), 0);
}

TEST_F(StageModeTest, RetryFromThePauseMenuStartsTheStageAgainBehindTheDoors) {
  TestStage& stage = Begin();
  // Leaves 700 of 1000 hit points, so the full value after the retry shows that the player was set
  // up anew.
  Player(0).HitByEnemyAttack(300);
  Pause();
  Tap(LogicalKey::ButtonDown);
  Tap(LogicalKey::Decision);
  EXPECT_EQ(stage.State(), StageModeState::Retry);
  EXPECT_TRUE(DoorTransition.closed);
  // It waits for the doors, then loads again in place; the loader opens them.
  Frames(9);
  EXPECT_EQ(stage.loads, 1);
  Frame();
  EXPECT_EQ(stage.loads, 2);
  SettleDoors();
  EXPECT_FALSE(Left());
  EXPECT_EQ(stage.State(), StageModeState::Play);
  EXPECT_EQ(Player(0).HitPoint(), 1000u);
  EXPECT_NEAR(Position(0).x, kStart1X, 0.5);
  EXPECT_FALSE(DoorTransition.closed);
}

struct QuitCase {
  bool backToTitle;
  bool twoPlayers;
  const char* screen;
};

class StageQuitTest : public StageModeTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(StageQuitTest, QuittingLeavesForTheTitleOrTheMainMenu) {
  const QuitCase& quit = GetParam();
  Begin({.twoPlayers = quit.twoPlayers, .backToTitle = quit.backToTitle});
  Pause();
  // Up from item 0 wraps to item 2, which quits.
  Tap(LogicalKey::ButtonUp);
  Tap(LogicalKey::Decision);
  EXPECT_EQ(Stage().State(), StageModeState::Quit);
  RunUntilLeft();
  EXPECT_THAT(exits.built, ElementsAre(quit.screen));
  EXPECT_TRUE(DoorTransition.closed) << "the next screen opens them";
  EXPECT_FALSE(Ended());
}

INSTANTIATE_TEST_SUITE_P(Screens, StageQuitTest,
                         ::testing::Values(QuitCase{true, false, "title"},
                                           QuitCase{false, false, "main menu for one"},
                                           QuitCase{false, true, "main menu for two"}),
                         [](const auto& test) {
                           // The test framework needs unique names without spaces, which the
                           // screen strings would not give. The cases become
                           // FromTheTitleOnePlayer, OnePlayer and TwoPlayers.
                           return std::string(test.param.backToTitle ? "FromTheTitle" : "") +
                                  (test.param.twoPlayers ? "TwoPlayers" : "OnePlayer");
                         });

TEST_F(StageModeTest, TheOnlyPlayerDownOpensTheGameOverAfter68Frames) {
  TestStage& stage = Begin();
  KnockDown(0);
  Frames(67);
  // The counter rises by 2 a frame: 67 * 2 = 134, and the 68th step would give 136 but stops at
  // 135. Reaching that limit is what ends the game.
  EXPECT_EQ(stage.DeathCounter(0), 134);
  EXPECT_FALSE(stage.IsGameOver());
  Frame();
  EXPECT_EQ(stage.DeathCounter(0), 135);
  EXPECT_TRUE(stage.IsGameOver());
  EXPECT_EQ(stage.Menus().Cursor(), 1);
  Frames(20);
  EXPECT_EQ(stage.DeathCounter(0), 135);
}

TEST_F(StageModeTest, WithTwoPlayersTheGameIsOverOnlyOnceBothAreDown) {
  TestStage& stage = Begin({.twoPlayers = true});
  KnockDown(0);
  // Longer than the 68 frames that would end a game with one player, so the first counter is at
  // its limit and only the second player keeps the game going.
  Frames(100);
  EXPECT_EQ(stage.DeathCounter(0), 135);
  EXPECT_EQ(stage.DeathCounter(1), 0);
  EXPECT_FALSE(stage.IsGameOver());
  KnockDown(1);
  Frames(67);
  EXPECT_FALSE(stage.IsGameOver());
  Frame();
  EXPECT_TRUE(stage.IsGameOver());
}

TEST_F(StageModeTest, TheGameOverMenuWaitsForItsTitleThenMovesBetweenRetryAndQuit) {
  TestStage& stage = Begin();
  KnockDown(0);
  Frames(68);
  ASSERT_TRUE(stage.IsGameOver());
  // Nothing answers until the title has faded in, 85 frames on; not the pause key either.
  Frames(40);
  Tap(LogicalKey::ButtonDown);
  Tap(LogicalKey::Pose);
  // With two frames for each tap, 40 + 2 + 2 + 40 = 84 frames have passed since the game was over,
  // and 84 * 3 = 252 is one step short of full.
  Frames(40);
  EXPECT_EQ(stage.Menus().GameOverFade(), 252);
  EXPECT_EQ(stage.Menus().Cursor(), 1);
  EXPECT_EQ(stage.State(), StageModeState::Play);
  EXPECT_FLOAT_EQ(stage.Menus().GameOverTitlePosition().y, 360);
  EXPECT_EQ(stage.Menus().MenuAlpha(), 0);
  Frame();
  EXPECT_EQ(stage.Menus().GameOverFade(), 255);
  // Halfway from 360 to its resting place near 200. The slide and the menu's fade both begin on
  // the very frame the title is fully shown.
  EXPECT_FLOAT_EQ(stage.Menus().GameOverTitlePosition().y, 280);
  EXPECT_EQ(stage.Menus().MenuAlpha(), 42);

  // Only items 1 and 2 take part here; the cursor skips 0, the pause menu's resume, in both
  // directions.
  Tap(LogicalKey::ButtonDown);
  EXPECT_EQ(stage.Menus().Cursor(), 2);
  Tap(LogicalKey::ButtonDown);
  EXPECT_EQ(stage.Menus().Cursor(), 1);
  Tap(LogicalKey::ButtonUp);
  EXPECT_EQ(stage.Menus().Cursor(), 2);
  // The three taps gave the title six more frames. Halving the remaining 80 pixels each time would
  // leave 80 / 64 = 1.25, inside the tolerance of 2.
  EXPECT_NEAR(stage.Menus().GameOverTitlePosition().y, 200, 2);
}

TEST_F(StageModeTest, QuittingFromTheGameOverEndsTheFrameAtOnce) {
  TestStage& stage = Begin();
  GameOver();
  Tap(LogicalKey::ButtonDown);
  // Held and stepped by hand, because a tap's second frame would blur what happened on the frame
  // of the choice itself. The unchanged call count shows that the script was skipped on that
  // frame.
  Hold(LogicalKey::Decision, 0, true);
  const int scriptCalls = stage.scriptCalls;
  Frame();
  EXPECT_EQ(stage.State(), StageModeState::Quit);
  EXPECT_EQ(stage.scriptCalls, scriptCalls);
  Hold(LogicalKey::Decision, 0, false);
  RunUntilLeft();
  EXPECT_THAT(exits.built, ElementsAre("main menu for one"));
}

TEST_F(StageModeTest, RetryFromTheGameOverLetsTheFrameGoOnThenStartsAfresh) {
  TestStage& stage = Begin();
  GameOver();
  // The cursor already stands on item 1, retry, when the game-over menu opens. Unlike quitting,
  // this choice lets the script run once more in the same frame.
  Hold(LogicalKey::Decision, 0, true);
  const int scriptCalls = stage.scriptCalls;
  Frame();
  Hold(LogicalKey::Decision, 0, false);
  EXPECT_EQ(stage.State(), StageModeState::Retry);
  EXPECT_EQ(stage.scriptCalls, scriptCalls + 1);
  FinishRetry();
  EXPECT_EQ(stage.State(), StageModeState::Play);
  EXPECT_FALSE(stage.IsGameOver());
  EXPECT_EQ(stage.DeathCounter(0), 0);
  EXPECT_EQ(stage.Menus().GameOverFade(), 0);
  EXPECT_EQ(Player(0).State(), CharacterState::Normal);
  // The title slides up from the middle again at the next game over.
  EXPECT_FLOAT_EQ(stage.Menus().GameOverTitlePosition().y, 360);
  EXPECT_EQ(stage.Menus().Cursor(), 1);
}

TEST_F(StageModeTest, AFrozenWorldNeitherMovesNorCountsDeathsNorPausesButTheScriptRuns) {
  TestStage& stage = Begin();
  stage.SetWorldFrozen(true);
  // The hit is dealt while the world is frozen, but the player goes down in a world tick, so its
  // effect waits until the thaw.
  KnockDown(0);
  const int scriptCalls = stage.scriptCalls;
  Frames(100);
  Tap(LogicalKey::Pose);
  EXPECT_EQ(stage.State(), StageModeState::Play);
  EXPECT_EQ(stage.DeathCounter(0), 0);
  EXPECT_EQ(Player(0).State(), CharacterState::Normal);
  // 100 frames and the two of the tap: the script runs once a frame whether or not the world
  // moves.
  EXPECT_EQ(stage.scriptCalls, scriptCalls + 102);
  stage.SetWorldFrozen(false);
  Frame();
  EXPECT_EQ(Player(0).State(), CharacterState::Down);
  // The first tick after the thaw both puts the player down and takes the first counter step of 2.
  EXPECT_EQ(stage.DeathCounter(0), 2);
}

TEST_F(StageModeTest, EachStageKeepsItsOwnDifficultyAndMaximumWhileAnotherIsBuilt) {
  // The spawners' hit points are a tunable.
  const struct Tuned {
    Tuned() { BindTunables(ParameterFile::Instance()); }
    ~Tuned() { BindTunables(ParameterFile("")); }
  } tuned;
  TestStage& inferno = Begin({.maxHitPoint = 1000, .difficulty = 4});
  // The next stage is built while this one still runs, as a retry or a menu builds it.
  TestStage easy(*device, {.maxHitPoint = 1500, .difficulty = 0});
  struct Case {
    TestStage* stage;
    std::int32_t difficulty;
    std::uint32_t maximum;
  };
  // Both stages exist before either is checked. If the difficulty or the maximum were shared,
  // building the second would have overwritten the first, and the 4 and 1000 case would fail.
  for (const auto [stage, difficulty, maximum] : {Case{&inferno, 4, 1000}, Case{&easy, 0, 1500}}) {
    SCOPED_TRACE(difficulty);
    const float magni = ReadDifficulty(difficulty).enemyHitpointMagni;
    stage->Enemies().AddGroup({500, 500}, EnemyType::GeneralEnemy, 0);
    stage->Enemies().AddSpawnObject({700, 500}, 0);
    const auto scaled = [magni](int value) {
      // The product is cut towards zero, not rounded: 25 at a factor of 1.5 gives 37.
      return static_cast<int>(static_cast<float>(value) * magni);
    };
    EXPECT_EQ(stage->Enemies().Groups().back()->GetLeader()->MaxHitPoint(),
              scaled(ParameterFile::Instance().GetInt("GeneralEnemy.HitPoint")));
    EXPECT_EQ(stage->Enemies().SpawnObjects().back()->HitPoint(),
              scaled(tunables::EnemySpawnObject::HitPoint));
    EXPECT_EQ(stage->SharedMax().value, maximum);
    EXPECT_EQ(stage->GetPlayers().at(0)->SharedMax(), maximum);
  }
  // The running player keeps 1000 even though a stage with a maximum of 1500 was built beside it.
  EXPECT_EQ(Player(0).HitPoint(), 1000u);
}

TEST_F(StageModeTest, ARetryAfterTheBossCheckpointKeepsTheRaisedMaximum) {
  struct Case {
    bool checkpoint;
    std::uint32_t maximum;
  };
  for (const auto [checkpoint, maximum] : {Case{false, 1000}, Case{true, 1200}}) {
    SCOPED_TRACE(checkpoint);
    TestStage& stage = Begin();
    // Raises the maximum to 1200 during play. Without the checkpoint the retry goes back to 1000;
    // with it, 1200 is kept and the player is also refilled to it.
    stage.SharedMax().value += 200;
    if (checkpoint) stage.SetBossCheckpoint();
    KnockDown(0);
    Pause();
    Tap(LogicalKey::ButtonDown);
    Tap(LogicalKey::Decision);
    FinishRetry();
    EXPECT_EQ(stage.SharedMax().value, maximum);
    EXPECT_EQ(Player(0).HitPoint(), maximum);
  }
}

TEST_F(StageModeTest, ARetryThatCannotLoadEndsTheGameWithAMessage) {
  TestStage& stage = Begin();
  // Replaced only after Begin has loaded the stage once, so the first load succeeds and the
  // retry's fails.
  stage.loader = [] { return E_FAIL; };
  Pause();
  Tap(LogicalKey::ButtonDown);
  Tap(LogicalKey::Decision);
  RunUntilLeft();
  EXPECT_TRUE(Ended());
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_THAT(boxes.Texts()[0], HasSubstr("初期化に失敗しました。"));
  EXPECT_TRUE(EndsInFailure);
}

/// Clears the stage on the script's first call after `frames` play frames.
std::function<int()> ClearAfter(int frames) {
  // The count lives in the closure and is not reset, so once past the limit each further call
  // returns 1 as well. ClearAfter(0) clears on the first call, ClearAfter(70) on the 71st.
  return [frames, count = 0]() mutable { return ++count > frames ? 1 : 0; };
}

TEST_F(StageModeTest, TheStageEndFadesInItsBannerAndClosesTheDoorsOnItsFrame150) {
  TestStage& stage = Begin();
  stage.script = ClearAfter(0);
  Frame();
  ASSERT_EQ(stage.State(), StageModeState::StageEnd);
  EXPECT_EQ(stage.StateFrameCounter(), 0);
  const int scriptCalls = stage.scriptCalls;
  // The world goes on: the player still walks.
  const platform::Vec2 before = Position(0);
  Hold(LogicalKey::ButtonUp, 0, true);
  // The banner gains 3 a frame, so it is full after 85. With the 64 below that makes 149, and the
  // single frame after them is the 150th, which closes the doors.
  Frames(85);
  Hold(LogicalKey::ButtonUp, 0, false);
  EXPECT_NE(Position(0), before);
  EXPECT_EQ(stage.Menus().BannerAlpha(), 255);
  EXPECT_EQ(stage.scriptCalls, scriptCalls);
  Frames(64);
  EXPECT_FALSE(DoorTransition.closed);
  Frame();
  EXPECT_EQ(stage.StateFrameCounter(), 150);
  EXPECT_TRUE(DoorTransition.closed);
  // Built on the first frame after the doors have stopped, and the doors opened.
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(DoorTransition.moving);
    Frame();
  }
  EXPECT_FALSE(DoorTransition.moving);
  EXPECT_THAT(exits.built, IsEmpty());
  Frame();
  EXPECT_THAT(exits.built, ElementsAre("result"));
  EXPECT_TRUE(Left());
  EXPECT_FALSE(DoorTransition.closed);
}

struct EndCase {
  std::int32_t stage;
  const char* screen;
};

class StageEndTest : public StageModeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StageEndTest, AClearedStageRecordsItsOutcomeAndHandsItOn) {
  GetUserData() = {};
  // The two players differ in character, weapon, weapon number and level, so a value recorded for
  // the wrong player shows up below.
  TestStage& stage = Begin({.twoPlayers = true,
                            .stage = GetParam().stage,
                            .difficulty = 3,
                            .player1 = {CharacterKind::Hina, WeaponKind::ShotGun, 2, 4, 50},
                            .player2 = {CharacterKind::Kappa, WeaponKind::Missile, 1, 7, 9}});
  stage.SharedMax().value = 1300;
  stage.script = ClearAfter(0);
  // The default limit of 60 frames would run out during the banner: the doors close on frame 150
  // and the next screen is built 11 frames later.
  RunUntilLeft(200);
  EXPECT_THAT(exits.built, ElementsAre(GetParam().screen));
  ASSERT_TRUE(exits.result);
  EXPECT_EQ(exits.result->stage, GetParam().stage);
  EXPECT_EQ(exits.result->difficulty, 3);
  EXPECT_EQ(exits.result->weaponItemCount, 0);
  const UserData::OstrelParameters& record = GetUserData();
  EXPECT_EQ(record.maxHitPoint, 1300);
  EXPECT_EQ(record.playerWeaponKind[0], WeaponKind::ShotGun);
  EXPECT_EQ(record.playerWeaponNumber[1], 1);
  EXPECT_EQ(record.characterLevel[static_cast<int>(CharacterKind::Hina)], 4);
  EXPECT_EQ(record.characterLevel[static_cast<int>(CharacterKind::Kappa)], 7);
  // The result screen writes the file, not the stage.
  EXPECT_FALSE(std::filesystem::exists("save.dat"));
}

INSTANTIATE_TEST_SUITE_P(Stages, StageEndTest,
                         ::testing::Values(EndCase{1, "result"}, EndCase{5, "result"},
                                           EndCase{6, "ending"}),
                         [](const auto& test) {
                           return "Stage" + std::to_string(test.param.stage);
                         });

TEST_F(StageModeTest, AStageClearedAfterTheGameIsOverDoesNotEnd) {
  TestStage& stage = Begin();
  KnockDown(0);
  // The game is over on frame 68, so the script reports a clear from its 71st call on, and the
  // stage must go on ignoring it up to frame 100.
  stage.script = ClearAfter(70);
  Frames(100);
  EXPECT_TRUE(stage.IsGameOver());
  EXPECT_EQ(stage.State(), StageModeState::Play);
}

TEST_F(StageModeTest, WhenTheNextScreenCannotBeShownTheClearedStageIsSavedBeforeTheEnd) {
  GetUserData() = {};
  TestStage& stage = Begin();
  stage.SharedMax().value = 1500;
  // The exit is still asked for its screen but hands back nothing, which takes the stage down the
  // failure path.
  exits.next = nullptr;
  stage.script = ClearAfter(0);
  RunUntilLeft(200);
  EXPECT_TRUE(Ended());
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_THAT(boxes.Texts()[0], HasSubstr("初期化に失敗しました。"));
  // Read back from the file into a separate record, since the global one would hold 1500 even if
  // nothing had been written. On the normal path the file is left to the result screen.
  UserData::OstrelParameters saved;
  ASSERT_TRUE(LoadUserData(saved));
  EXPECT_EQ(saved.maxHitPoint, 1500);
}

}  // namespace
}  // namespace ostrel_game
