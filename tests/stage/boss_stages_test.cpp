// Stages 3 and 6, which end with a boss behind a fade, and restart at it once it has appeared.
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <numbers>

#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "stage/field/field_map.h"
#include "stage/scripts/boss_steps.h"
#include "stage/scripts/game_mode_game_stage03.h"
#include "stage/scripts/game_mode_game_stage06.h"
#include "tests/stage/script_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Facing left is pi and facing north -pi/2, so angle 0 points right and negative angles turn up
// the screen, where y gets smaller.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kStageMusic = "data/sound/bgm_stage3.wav";
constexpr const char* kBossMusic = "data/sound/bgm_stage3_boss.wav";
/// Between the conversation after the eye and the closing one.
constexpr int kPostBossFrames = 50;

// The helpers are templates because both stages offer the same accessors but number their script
// states differently: the fade is state 4 in stage 3 and state 2 in stage 6, the fight 6 and 4.
// They have to be called in the script's order, waves, fade, meeting, since each starts from the
// state the one before it left behind.
class BossStageTest : public ScriptTest {
 protected:
  float Facing(int player) const { return Player(player).GetBody()->Get()->GetAngle(); }
  /// Takes the boss's shield, then its hit points.
  static void Beat(EnemyBase& boss) {
    // A hit for exactly the shield and one for the hit points are enough when damage goes through
    // in full. The bound of 4 ends the loop for a boss that cannot be hurt, and the check below
    // then fails.
    for (int i = 0; i < 4 && boss.HitPoint() > 0; ++i) {
      boss.HitByCharacterAttack(boss.Shield() > 0 ? boss.Shield() : boss.HitPoint());
    }
    ASSERT_LE(boss.HitPoint(), 0);
  }
  /// Clears the field wave after wave until the script leaves its waves for the fade.
  template <class Stage>
  void ClearWaves(Stage& stage, int fadeState) {
    // The frame after each clearing lets the script notice the empty field and move on. Five
    // rounds cover both stages, which go from state 1 to 4 and from 1 to 2.
    for (int i = 0; i < 5 && stage.ScriptState() < fadeState; ++i) {
      ClearField();
      Frame();
    }
    // Equality also catches a script that ran past the fade. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(stage.ScriptState(), fadeState);
  }
  /// Through the fade: 51 frames up to black, on whose last the boss enters, and 51 back down.
  template <class Stage>
  void FadeIn(Stage& stage) {
    // 50 frames give 250, which is 5 a frame, so the next one reaches the full 255. Stopping here
    // checks the last moment before the boss exists.
    Frames(50);
    EXPECT_EQ(stage.BossFadeValue(), 250);
    bool fadeDrawn = false;
    // A single sprite has to match in both depth and alpha; the alpha is the top byte of the
    // colour.
    for (const auto& sprite : Of(Drawn(), "data/texture/black_back.png")) {
      fadeDrawn = fadeDrawn || (sprite.Depth() == 0.05f && sprite.color >> 24 == 250u);
    }
    EXPECT_TRUE(fadeDrawn);
    EXPECT_FALSE(stage.Boss());
    EXPECT_FALSE(stage.IsWorldFrozen());
    Frame();
    EXPECT_EQ(stage.BossFadeValue(), 255);
    ASSERT_TRUE(stage.Boss()) << "it enters behind the black";
    // Calling front() on an empty list is undefined, so this has to stop the helper first.
    ASSERT_FALSE(stage.Field().MarkerPoints().empty());
    const MarkerPoint& marker = stage.Field().MarkerPoints().front();
    EXPECT_NEAR(stage.Boss()->Position().x, marker.x, 0.5);
    EXPECT_NEAR(stage.Boss()->Position().y, marker.y, 0.5);
    EXPECT_TRUE(stage.IsWorldFrozen());
    EXPECT_FALSE(stage.HasReachedBossCheckpoint());
    // Back down at the same pace: 255 - 50 * 5 = 5. The checkpoint counts only from the frame that
    // brings the value to 0.
    Frames(50);
    EXPECT_EQ(stage.BossFadeValue(), 5);
    EXPECT_FALSE(stage.HasReachedBossCheckpoint());
    Frame();
    EXPECT_EQ(stage.BossFadeValue(), 0);
    EXPECT_TRUE(stage.HasReachedBossCheckpoint());
  }
  /// The conversation before the boss, then its music and the fight.
  template <class Stage>
  void MeetBoss(Stage& stage, int fightState) {
    // No frame is run between the reading and the checks, so the new state, the moving world and
    // the change of music must all be there when the conversation ends.
    ReadThrough(stage.BeforeBossConversation());
    ASSERT_EQ(stage.ScriptState(), fightState);
    EXPECT_FALSE(stage.IsWorldFrozen());
    EXPECT_EQ(Playing(kBossMusic), 1);
    EXPECT_EQ(Playing(kStageMusic), 0);
  }
};

TEST_F(BossStageTest, Stage3GoesThroughItsWavesTheEyeAndTheWaitAfterItToTheResult) {
  auto& stage = Begin<GameModeGameStage03>(true);
  EXPECT_EQ(Playing(kStageMusic), 1);
  EXPECT_NEAR(Facing(0), kPi, 1e-4) << "the shrine lies to the left";
  ReadThrough(stage.BeginConversation());
  ASSERT_EQ(stage.ScriptState(), 1);
  // Stood up at the entrance, though without hit points they go down again once the world moves.
  Player(1).HitByEnemyAttack(1 << 30);
  Frame();
  ASSERT_EQ(Player(1).State(), CharacterState::Down);
  // What was logged so far is thrown away, so the message expected below can only come from
  // clearing the waves.
  debug.Take();
  ClearWaves(stage, 4);
  EXPECT_EQ(stage.Field().EventMaps().size(), 1u) << "the arena waits for the fade";
  EXPECT_THAT(debug.Take(), HasSubstr("次の情報マップを実行\n"));

  FadeIn(stage);
  EXPECT_TRUE(stage.Field().EventMaps().empty());
  EXPECT_NEAR(Facing(0), -kPi / 2, 1e-4) << "the eye waits to the north";
  EXPECT_EQ(Player(1).State(), CharacterState::Normal) << "reset at the entrance";
  EXPECT_EQ(stage.ScriptState(), 5);

  MeetBoss(stage, 6);
  Frame();
  EXPECT_EQ(Player(0).LockOnTarget().lock(), stage.Boss()) << "offered while it lives";
  EXPECT_FALSE(Of(Drawn(), "data/texture/medama.png").empty()) << "drawn in the view";
  // Held weakly, because a shared pointer kept here would keep the eye alive and the later check
  // that it has expired could not pass.
  const std::weak_ptr<MedamaEnemy> eye = stage.Boss();
  Beat(*stage.Boss());
  Frame();
  EXPECT_EQ(stage.ScriptState(), 7);
  EXPECT_TRUE(stage.IsWorldFrozen());
  EXPECT_FALSE(Player(0).LockOnTarget().lock()) << "not offered once beaten";

  ReadThrough(stage.AfterBossConversation());
  EXPECT_EQ(stage.ScriptState(), 8);
  EXPECT_FALSE(stage.IsWorldFrozen());
  EXPECT_TRUE(eye.expired()) << "it goes after the conversation";
  // 49 frames stay in state 8 and the 50th leaves it, which pins the length of the wait to the
  // frame.
  Frames(kPostBossFrames - 1);
  EXPECT_EQ(stage.ScriptState(), 8);
  Frame();
  EXPECT_EQ(stage.ScriptState(), 9);
  EXPECT_TRUE(stage.IsWorldFrozen());
  ReadThrough(stage.EndConversation());
  EXPECT_EQ(stage.State(), StageModeState::StageEnd);
  RunUntilLeft();
  EXPECT_THAT(exits.built, ElementsAre("result"));
  ASSERT_TRUE(exits.result);
  EXPECT_EQ(exits.result->stage, 3);
}

// waitFrames has to stay below kPostBossFrames, or the script would have left state 8 before the
// retry and the test would stop there.
struct Stage3RetryCase {
  const char* name;
  /// Frames of the wait after the eye's defeat before the retry; none to retry in the fight.
  int waitFrames;
  // Whether the game is over before the retry; either way the same restart is expected.
  bool throughGameOver;
};

class Stage3RetryTest : public BossStageTest,
                        public ::testing::WithParamInterface<Stage3RetryCase> {
 protected:
  /// From the start to the fight.
  GameModeGameStage03& ToTheEye(bool twoPlayers) {
    auto& stage = Begin<GameModeGameStage03>(twoPlayers);
    ReadThrough(stage.BeginConversation());
    ClearWaves(stage, 4);
    // The whole fade, 51 frames up and 51 down, without the checks of FadeIn. With fewer frames
    // the conversation in MeetBoss would not have its turn yet.
    Frames(102);
    MeetBoss(stage, 6);
    return stage;
  }
};

TEST_P(Stage3RetryTest, ARetryAtTheEyeStartsAtItsConversationWithANewEyeAndThePlayersFacingIt) {
  const Stage3RetryCase& retry = GetParam();
  auto& stage = ToTheEye(true);
  std::weak_ptr<MedamaEnemy> before = stage.Boss();
  // In this branch the eye is beaten and read past, so the retry comes when no eye is left on the
  // field.
  if (retry.waitFrames > 0) {
    Beat(*stage.Boss());
    Frame();
    ReadThrough(stage.AfterBossConversation());
    Frames(retry.waitFrames);
    ASSERT_EQ(stage.ScriptState(), 8);
  }
  if (retry.throughGameOver) GameOver();
  Retry();

  EXPECT_EQ(stage.ScriptState(), 5);
  ASSERT_TRUE(stage.Boss());
  // lock() gives null once the old eye is gone, so this compares two eyes only if something still
  // holds the old one; the next line demands that nothing does.
  EXPECT_NE(stage.Boss(), before.lock()) << "a new eye";
  EXPECT_TRUE(before.expired());
  EXPECT_GT(stage.Boss()->HitPoint(), 0);
  EXPECT_TRUE(stage.Field().EventMaps().empty()) << "the arena is laid out";
  ASSERT_FALSE(stage.Field().MarkerPoints().empty());
  EXPECT_NEAR(stage.Boss()->Position().y, stage.Field().MarkerPoints().front().y, 0.5);
  for (int player = 0; player < 2; ++player) EXPECT_NEAR(Facing(player), -kPi / 2, 1e-4);
  EXPECT_EQ(Playing(kStageMusic), 1) << "the stage's music until the conversation is over";
  EXPECT_TRUE(stage.IsWorldFrozen());
  EXPECT_FALSE(DoorTransition.closed);
  EXPECT_EQ(stage.BossFadeValue(), 0);
  // The counter survives the retry, so the second wait is shorter by what was already counted. If
  // it reads 20, left is 30: 29 frames stay in state 8 and the 30th reaches 9. If it reads 0, the
  // full 50 are needed.
  const int counted = stage.PostBossCounter();
  EXPECT_GE(counted, retry.waitFrames) << "it counts on from where it was";

  // The wait after the eye goes on from where it was.
  MeetBoss(stage, 6);
  Beat(*stage.Boss());
  Frame();
  ReadThrough(stage.AfterBossConversation());
  const int left = kPostBossFrames - counted;
  Frames(left - 1);
  EXPECT_EQ(stage.ScriptState(), 8);
  Frame();
  EXPECT_EQ(stage.ScriptState(), 9);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(When, Stage3RetryTest,
                         ::testing::Values(Stage3RetryCase{"InTheFight", 0, false},
                                           Stage3RetryCase{"AfterTheGameIsOverInTheFight", 0, true},
                                           Stage3RetryCase{"InTheWaitAfterTheEye", 20, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BossStageTest, AnEyeBeatenWhileTheGameIsOverIsNotDefeated) {
  auto& stage = Begin<GameModeGameStage03>();
  ReadThrough(stage.BeginConversation());
  ClearWaves(stage, 4);
  Frames(102);
  MeetBoss(stage, 6);
  GameOver();
  // The order matters: the game is already over when the eye loses its last hit points. The script
  // has to stay in the fight for all ten frames although the boss has none left.
  Beat(*stage.Boss());
  Frames(10);
  EXPECT_EQ(stage.ScriptState(), 6);
  EXPECT_FALSE(stage.IsWorldFrozen());
  EXPECT_EQ(Player(0).State(), CharacterState::Down);
}

TEST_F(BossStageTest, Stage3RetriedBeforeTheEyeStartsAgainFromTheShrinesGate) {
  auto& stage = Begin<GameModeGameStage03>();
  ReadThrough(stage.BeginConversation());
  ClearField();
  Frame();
  ASSERT_EQ(stage.ScriptState(), 2);
  // Turned away on purpose, so that facing left again below can only come from the retry.
  Player(0).SetAngle(0);
  Retry();
  EXPECT_EQ(stage.ScriptState(), 0);
  EXPECT_FALSE(stage.Boss());
  EXPECT_FALSE(stage.HasReachedBossCheckpoint());
  // Three maps wait in a fresh stage 3, one is left when the fade begins and none once the boss
  // stands, so 3 means the field was laid out from the start.
  EXPECT_EQ(stage.Field().EventMaps().size(), 3u);
  EXPECT_NEAR(Facing(0), kPi, 1e-4);
}

TEST_F(BossStageTest, Stage6GoesThroughItsWaveAndTheSnowSpiritToTheEnding) {
  auto& stage = Begin<GameModeGameStage06>();
  EXPECT_EQ(Playing(kStageMusic), 1) << "the shrine's music";
  ReadThrough(stage.BeginConversation());
  ASSERT_EQ(stage.ScriptState(), 1);
  ClearWaves(stage, 2);
  FadeIn(stage);
  EXPECT_EQ(stage.ScriptState(), 3);
  MeetBoss(stage, 4);
  Frame();
  EXPECT_EQ(Player(0).LockOnTarget().lock(), stage.Boss());
  EXPECT_FALSE(Of(Drawn(), "data/texture/character_sirayuki.png").empty());

  Beat(*stage.Boss());
  Frame();
  EXPECT_EQ(stage.ScriptState(), 5);
  EXPECT_TRUE(stage.IsWorldFrozen());
  // Here the stage ends straight after this conversation, without the wait and the closing
  // conversation of stage 3.
  ReadThrough(stage.AfterBossConversation());
  EXPECT_EQ(stage.State(), StageModeState::StageEnd);
  EXPECT_TRUE(stage.Boss()) << "held, beaten, until the stage ends";
  EXPECT_FALSE(Of(Drawn(), "data/texture/character_sirayuki.png").empty());
  RunUntilLeft();
  EXPECT_THAT(exits.built, ElementsAre("ending"));
  ASSERT_TRUE(exits.result);
  EXPECT_EQ(exits.result->stage, 6);
}

TEST_F(BossStageTest, Stage6RetriedInTheFightStartsAtItsConversationWithANewSpirit) {
  auto& stage = Begin<GameModeGameStage06>();
  ReadThrough(stage.BeginConversation());
  ClearWaves(stage, 2);
  Frames(102);
  MeetBoss(stage, 4);
  const std::weak_ptr<SiraYukiEnemy> before = stage.Boss();
  Frames(5);
  Retry();
  EXPECT_EQ(stage.ScriptState(), 3);
  ASSERT_TRUE(stage.Boss());
  EXPECT_TRUE(before.expired());
  EXPECT_TRUE(stage.Field().EventMaps().empty());
  EXPECT_EQ(Playing(kStageMusic), 1);
  // Going through the meeting again shows that the restarted conversation still leads into the
  // fight and changes the music a second time.
  MeetBoss(stage, 4);
}

TEST_F(BossStageTest, Stage6RetriedBeforeTheSpiritStartsAgainWithItsFirstConversation) {
  auto& stage = Begin<GameModeGameStage06>();
  ReadThrough(stage.BeginConversation());
  Retry();
  EXPECT_EQ(stage.ScriptState(), 0);
  EXPECT_FALSE(stage.Boss());
  EXPECT_EQ(stage.Field().EventMaps().size(), 1u);
}

// Uses a plain test stage and calls the boss step directly, since the fallback needs a field
// without markers.
class BossSpawnTest : public StageTest {};

TEST_F(BossSpawnTest, AnArenaWithoutAMarkerPutsTheBossWherePlayer1StandsAndSaysSo) {
  TestStage& stage = Begin();
  ASSERT_TRUE(stage.Field().MarkerPoints().empty());
  debug.Take();
  const auto eye = std::make_shared<MedamaEnemy>(stage.Level());
  boss_steps::StartBoss(*eye, stage);
  EXPECT_NEAR(eye->Position().x, kStart1X, 0.5);
  EXPECT_NEAR(eye->Position().y, kStartY, 0.5);
  EXPECT_THAT(debug.Take(), HasSubstr("ボスの出現位置がない"));
}

}  // namespace
}  // namespace ostrel_game
