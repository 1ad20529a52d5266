/*
 * Steps the real stage 1 through its script and checks timing, drawing and hand-over at each
 * state: 0 is the prologue, 1 the first conversation, 2 to 4 the waves and 5 the closing talk.
 * Tests that need the fight call `BeginStage`, `FinishPrologue` and `ReadThrough` in that order,
 * as each relies on the state the one before leaves. After that, emptying the field and running
 * one frame moves the script on. The last fixture instead leaves the enemies alive under the
 * game's own tuning and measures how long an idle player lasts.
 */
#include <gmock/gmock.h>

#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "engine/parameter_file.h"
#include "engine/random.h"
#include "engine/tunable.h"
#include "stage/field/field_map.h"
#include "stage/scripts/game_mode_game_stage01.h"
#include "tests/stage/script_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Looked for in the debug output when the second and third waves start.
constexpr const char* kNextWave = "次の情報マップを実行\n";

class Stage01ScriptTest : public ScriptTest {
 protected:
  // The fixture keeps the stage alive, and the next `Begin` replaces it, so the reference must not
  // be used beyond that.
  GameModeGameStage01& BeginStage(bool twoPlayers = false) {
    return Begin<GameModeGameStage01>(twoPlayers, true);
  }
  /// Until the prologue has faded out and the doors open.
  void FinishPrologue(GameModeGameStage01& stage) {
    Hold(LogicalKey::Bom, 0, true);
    // With `Bom` held from the first frame the scroll ends at frame 201 and the black is gone 60
    // frames later, at 261, so 400 leaves room even for a late start.
    for (int i = 0; i < 400 && stage.ScriptState() == 0; ++i) Frame();
    Hold(LogicalKey::Bom, 0, false);
    ASSERT_EQ(stage.ScriptState(), 1);
  }
};

struct PrologueCase {
  const char* name;
  bool bomHeld;
  /// The frame whose step carries the text's left edge past the right edge of the screen.
  int lastFrame;
  // Pixels that the text and the logo move in each scrolling frame.
  float speed;
};

class PrologueTimingTest : public Stage01ScriptTest,
                           public ::testing::WithParamInterface<PrologueCase> {};

TEST_P(PrologueTimingTest, TheTextStandsStillFor120FramesThenScrollsUntilItHasPassedTheScreen) {
  const PrologueCase& prologue = GetParam();
  GameModeGameStage01& stage = BeginStage();
  EXPECT_TRUE(DoorTransition.closed);
  EXPECT_TRUE(stage.IsWorldFrozen());
  Hold(LogicalKey::Bom, 0, prologue.bomHeld);
  // Both fades are over well before the still frames end, so the alphas below are the final ones.
  Frames(GameModeGameStage01::kStillFrames);
  EXPECT_EQ(stage.TextX(), GameModeGameStage01::kTextStartX);
  EXPECT_EQ(stage.BlackAlpha(), 150) << "the black is at its strongest after 60 frames";
  EXPECT_EQ(stage.LogoAlpha(), 255);
  Frame();
  EXPECT_EQ(stage.TextX(), GameModeGameStage01::kTextStartX + prologue.speed);
  EXPECT_EQ(stage.LogoPosition().x, GameModeGameStage01::kLogoStart.x + prologue.speed);

  // One scrolling frame has run already and the last is kept for the step below: without input
  // this runs 3352 - 120 - 2 = 3230 frames and stops at frame 3351.
  Frames(prologue.lastFrame - GameModeGameStage01::kStillFrames - 2);
  EXPECT_TRUE(stage.IsPrologueRunning());
  EXPECT_LE(stage.TextX(), 1280);
  Frame();
  EXPECT_FALSE(stage.IsPrologueRunning());
  EXPECT_GT(stage.TextX(), 1280);
  EXPECT_EQ(stage.LogoPosition().x - stage.TextX(),
            GameModeGameStage01::kLogoStart.x - GameModeGameStage01::kTextStartX)
      << "the logo scrolls with the text";

  // Then the black fades out, 2.5 a frame, and the doors open on the frame it is gone.
  Frames(59);
  EXPECT_EQ(stage.ScriptState(), 0);
  EXPECT_TRUE(DoorTransition.closed);
  // 150 / 2.5 = 60 frames, so the state must hold through the 59th and change on this one.
  Frame();
  EXPECT_EQ(stage.ScriptState(), 1);
  EXPECT_EQ(stage.BlackAlpha(), 0);
  EXPECT_TRUE(DoorTransition.moving);
  EXPECT_TRUE(stage.IsWorldFrozen()) << "the first conversation runs over a frozen world";
}

// Both cases cover about the same way: 3352 - 120 = 3232 steps of 1.5 make 4848 pixels, and 201 -
// 120 = 81 steps of 60 make 4860. A new start position or speed therefore needs new last frames.
INSTANTIATE_TEST_SUITE_P(Input, PrologueTimingTest,
                         ::testing::Values(PrologueCase{"WithoutInput", false, 3352, 1.5f},
                                           PrologueCase{"WithBomHeld", true, 201, 60.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Stage01ScriptTest, TheLogoFadesInByFourAFrameAndTheBlackByTwoAndAHalfCutToWholeSteps) {
  BeginStage();
  for (int frame = 1; frame <= 70; ++frame) {
    SCOPED_TRACE(frame);
    Frame();
    const DrawnSprites drawn = Drawn();
    const auto logo = Of(drawn, "data2/texture/TitleRogo.png");
    ASSERT_EQ(logo.size(), 1u);
    // The top byte of the colour is the alpha. Frame 63 gives 252, and frame 64 would give 256 and
    // is held at 255.
    EXPECT_EQ(logo[0].color >> 24, static_cast<std::uint32_t>(std::min(4 * frame, 255)));
    EXPECT_EQ(logo[0].Place(253, 357), (platform::Vec3{680, 360, 0})) << "still, at its centre";
    const auto black = Of(drawn, "data/texture/black_back.png");
    // The same texture may be drawn more than once, so the prologue's black is picked by depth 0
    // and its alpha. The cast drops the fraction: frame 1 gives 2 from 2.5, frame 3 gives 7 from
    // 7.5, and from frame 60 on it stays at 150.
    const bool found = std::ranges::any_of(black, [&](const auto& sprite) {
      return sprite.Depth() == 0.0f &&
             sprite.color >> 24 == static_cast<std::uint32_t>(std::min(2.5 * frame, 150.0));
    });
    EXPECT_TRUE(found);
  }
}

TEST_F(Stage01ScriptTest, ThePrologueIsDrawnInFrontOfTheShutDoorsAndTheConversationAfterIt) {
  GameModeGameStage01& stage = BeginStage();
  // Ten frames into the scroll, so the sprites are compared with positions that have already left
  // their start.
  Frames(130);
  DrawnSprites drawn = Drawn();
  const auto text = Of(drawn, "data/texture/prolog_text.png");
  const auto logo = Of(drawn, "data2/texture/TitleRogo.png");
  ASSERT_EQ(text.size(), 1u);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_EQ(text[0].Depth(), 0.0f);
  EXPECT_EQ(text[0].color, platform::kWhite);
  EXPECT_EQ(text[0].position.x, stage.TextX());
  EXPECT_EQ(logo[0].color >> 24, 255u);
  EXPECT_EQ(logo[0].Place(253, 357).x, stage.LogoPosition().x) << "placed by its centre";
  // The black is drawn over the whole screen with its alpha cut to a whole number.
  bool blackFound = false;
  for (const auto& sprite : Of(drawn, "data/texture/black_back.png")) {
    if (sprite.Depth() == 0.0f && sprite.color >> 24 == 150u) blackFound = true;
  }
  EXPECT_TRUE(blackFound);

  FinishPrologue(stage);
  Frames(20);
  drawn = Drawn();
  EXPECT_TRUE(Of(drawn, "data/texture/prolog_text.png").empty());
  EXPECT_FALSE(Of(drawn, "data/texture/window.png").empty()) << "the first conversation";
}

TEST_F(Stage01ScriptTest, ItGoesFromThePrologueThroughTheConversationAndThreeWavesToTheResult) {
  GameModeGameStage01& stage = BeginStage();
  FinishPrologue(stage);
  ReadThrough(stage.BeginConversation());
  EXPECT_EQ(stage.ScriptState(), 2);
  EXPECT_FALSE(stage.IsWorldFrozen());
  EXPECT_GT(stage.Enemies().CountLiveEnemies(), 0u) << "the base map's wave";
  EXPECT_EQ(stage.Field().EventMaps().size(), 2u);

  // `wave` is also the script state before the field is cleared. Clearing state 2 leaves one event
  // map queued and clearing state 3 leaves none, hence 3 - wave.
  for (int wave = 2; wave <= 3; ++wave) {
    // Takes out the earlier output, so that the check below looks at what this wave's start
    // writes.
    debug.Take();
    ClearField();
    Frame();
    EXPECT_EQ(stage.ScriptState(), wave + 1);
    EXPECT_THAT(debug.Take(), HasSubstr(kNextWave));
    EXPECT_GT(stage.Enemies().CountLiveEnemies(), 0u) << "wave " << wave;
    EXPECT_EQ(stage.Field().EventMaps().size(), 3u - wave);
    Frames(30);
    EXPECT_EQ(stage.ScriptState(), wave + 1) << "it waits while enemies live";
  }

  // The player falls in the last wave and the field is cleared right after the next frame, before
  // the game is over; once it is, the script no longer moves on.
  Player(0).HitByEnemyAttack(1 << 30);
  Frame();
  ASSERT_EQ(Player(0).State(), CharacterState::Down);
  ClearField();
  Frame();
  EXPECT_EQ(stage.ScriptState(), 5);
  EXPECT_TRUE(stage.IsWorldFrozen());
  EXPECT_EQ(Player(0).State(), CharacterState::Normal) << "back on their feet for the talk";
  ReadThrough(stage.EndConversation());
  EXPECT_EQ(stage.State(), StageModeState::StageEnd);
  EXPECT_FALSE(stage.IsWorldFrozen());
  RunUntilLeft();
  EXPECT_THAT(exits.built, ElementsAre("result"));
  ASSERT_TRUE(exits.result);
  EXPECT_EQ(exits.result->stage, 1);
}

TEST_F(Stage01ScriptTest, ARetryPlaysThePrologueAgainBehindTheShutDoorsWithTheWavesQueuedAnew) {
  GameModeGameStage01& stage = BeginStage(true);
  FinishPrologue(stage);
  ReadThrough(stage.BeginConversation());
  ClearField();
  Frame();
  ASSERT_EQ(stage.ScriptState(), 3);

  // The game is not over, so this goes through the pause menu.
  Retry();
  EXPECT_EQ(stage.ScriptState(), 0);
  EXPECT_TRUE(stage.IsPrologueRunning());
  // `Retry` may already have run frames of the new prologue; this holds as long as they stay
  // within the 120 still ones.
  EXPECT_EQ(stage.TextX(), GameModeGameStage01::kTextStartX);
  EXPECT_TRUE(DoorTransition.closed);
  EXPECT_TRUE(stage.IsWorldFrozen());
  // One map had been used up by state 3, so two shows that the queue was refilled.
  EXPECT_EQ(stage.Field().EventMaps().size(), 2u);
  FinishPrologue(stage);
  ReadThrough(stage.BeginConversation());
  EXPECT_EQ(stage.ScriptState(), 2);
}

TEST_F(Stage01ScriptTest, AWaveClearedAfterTheGameIsOverLeavesTheGameOverMenuInCharge) {
  GameModeGameStage01& stage = BeginStage();
  FinishPrologue(stage);
  ReadThrough(stage.BeginConversation());
  GameOver();
  ClearField();
  Frames(5);
  // An empty field would otherwise have moved the script to 3 and taken a map from the queue.
  EXPECT_EQ(stage.ScriptState(), 2);
  EXPECT_EQ(Player(0).State(), CharacterState::Down) << "nobody stood up behind the menu";
  EXPECT_EQ(stage.Field().EventMaps().size(), 2u);
}

class StandingStillTest : public Stage01ScriptTest {
 protected:
  // The enemies walk, aim and hurt by the game's own tuning.
  StandingStillTest() { BindTunables(ParameterFile::Instance()); }
  // The tunables are bound outside the fixture, so they are bound anew here to keep this tuning
  // out of later tests.
  ~StandingStillTest() override { BindTunables(ParameterFile("")); }

  /// Seconds that player 1, standing still at the start without firing, lasts from the first hit
  /// of stage 1's first wave until he is down; at most `limit`.
  int SecondsUnderFire(std::int32_t level, int limit) {
    // Must come before `BeginStage`, since `Begin` copies it into the stage's setup.
    difficulty = level;
    GameModeGameStage01& stage = BeginStage();
    FinishPrologue(stage);
    ReadThrough(stage.BeginConversation());
    const std::uint32_t full = Player(0).HitPoint();
    // The walk of the enemies to the player is not counted: up to 3600 frames may pass before the
    // first hit starts the clock.
    for (int i = 0; i < 120 * kFramesASecond && Player(0).HitPoint() == full; ++i) Frame();
    EXPECT_LT(Player(0).HitPoint(), full) << "the wave finds a player who waits at the start";
    int frames = 0;
    for (; Player(0).HitPoint() > 0 && frames < limit * kFramesASecond; ++frames) Frame();
    // Part seconds are dropped, so 1199 frames count as 39. A player who outlasts the limit yields
    // `limit` itself.
    return frames / kFramesASecond;
  }
  static constexpr int kFramesASecond = 30;
};

TEST_F(StandingStillTest, TheFirstWaveGivesANewPlayerTimeYetWearsHimDownTheFasterTheHarder) {
  constexpr std::int32_t kEasy = 0, kNormal = 1, kHard = 2;
  constexpr int kLimit = 400;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    RandomUnit::Seed(seed);
    const int easy = SecondsUnderFire(kEasy, kLimit);
    // Seeded again before each level, so that all three start from the same random sequence and
    // differ by difficulty.
    RandomUnit::Seed(seed);
    const int normal = SecondsUnderFire(kNormal, kLimit);
    RandomUnit::Seed(seed);
    const int hard = SecondsUnderFire(kHard, kLimit);
    EXPECT_GE(normal, 40) << "time to learn to move and fire";
    EXPECT_LE(normal, 180) << "the wave must still be a threat";
    // `normal` may be at most 180, so an easy run cut off at 400 still compares as longer.
    EXPECT_GT(easy, normal);
    EXPECT_LT(hard, normal);
    EXPECT_GE(hard, 20);
  }
}

}  // namespace
}  // namespace ostrel_game
