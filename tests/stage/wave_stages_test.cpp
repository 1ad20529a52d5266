// Stages 2, 4 and 5, which have no boss: a conversation, waves, and a closing conversation.
#include "stage/scripts/wave_stages.h"

#include <gmock/gmock.h>

#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "stage/field/field_map.h"
#include "tests/stage/script_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// What differs between the stages the typed tests run over. kQueuedWaves counts the waves after
// the base map's own, so the closing conversation is script state kQueuedWaves + 2: 3 here, 4 for
// stage 4 and 2 for stage 5. kResetsPlayers tells whether a player who is down is up again when
// that conversation starts.
struct Stage02 {
  using Stage = GameModeGameStage02;
  static constexpr int kStage = 2;
  static constexpr const char* kMusic = "data/sound/bgm_stage2.wav";
  static constexpr int kQueuedWaves = 1;
  static constexpr bool kResetsPlayers = true;
};
struct Stage04 {
  using Stage = GameModeGameStage04;
  static constexpr int kStage = 4;
  static constexpr const char* kMusic = "data/sound/bgm_stage4.wav";
  static constexpr int kQueuedWaves = 2;
  static constexpr bool kResetsPlayers = false;
};
struct Stage05 {
  using Stage = GameModeGameStage05;
  static constexpr int kStage = 5;
  /// The mountain pass's music, again.
  static constexpr const char* kMusic = "data/sound/bgm_stage4.wav";
  static constexpr int kQueuedWaves = 0;
  static constexpr bool kResetsPlayers = false;
};

template <class Case>
class WaveStageTest : public ScriptTest {};

using WaveStages = ::testing::Types<Stage02, Stage04, Stage05>;
TYPED_TEST_SUITE(WaveStageTest, WaveStages);

TYPED_TEST(WaveStageTest, ItGoesFromItsConversationThroughEveryWaveToTheResult) {
  // The fixture depends on the type parameter, so inherited names are found only through this->,
  // and Begin needs the template keyword before its argument list.
  auto& stage = this->template Begin<typename TypeParam::Stage>();
  EXPECT_FALSE(DoorTransition.closed) << "the loader opened them";
  EXPECT_EQ(this->Playing(TypeParam::kMusic), 1);
  EXPECT_TRUE(stage.IsWorldFrozen());
  this->Frames(20);
  EXPECT_EQ(stage.ScriptState(), 0);
  EXPECT_FALSE(this->Of(this->Drawn(), "data/texture/window.png").empty());
  this->ReadThrough(stage.BeginConversation());
  EXPECT_EQ(stage.ScriptState(), 1);
  EXPECT_FALSE(stage.IsWorldFrozen());
  EXPECT_GT(stage.Enemies().CountLiveEnemies(), 0u) << "the base map's wave";

  for (int wave = 1; wave <= TypeParam::kQueuedWaves; ++wave) {
    // Empties the log first, so that the message matched below comes from this wave and not from
    // the one before.
    this->debug.Take();
    this->ClearField();
    this->Frame();
    EXPECT_EQ(stage.ScriptState(), wave + 1);
    EXPECT_THAT(this->debug.Take(), HasSubstr("次の情報マップを実行\n"));
    EXPECT_GT(stage.Enemies().CountLiveEnemies(), 0u) << "wave " << wave + 1;
    this->Frames(10);
    EXPECT_EQ(stage.ScriptState(), wave + 1) << "it waits while enemies live";
  }

  // Brings player 1 down while the last wave is still alive. How the player stands at the closing
  // conversation then shows whether the stage resets its players.
  this->Player(0).HitByEnemyAttack(1 << 30);
  this->Frame();
  this->ClearField();
  this->Frame();
  const int endState = TypeParam::kQueuedWaves + 2;
  EXPECT_EQ(stage.ScriptState(), endState);
  EXPECT_TRUE(stage.IsWorldFrozen());
  // Compares two truths: the player must still be down exactly in the stages that do not reset.
  // Those stages go on to the result all the same.
  EXPECT_EQ(this->Player(0).State() == CharacterState::Down, !TypeParam::kResetsPlayers);
  EXPECT_FALSE(this->Of(this->Drawn(), "data/texture/window.png").empty());
  this->ReadThrough(stage.EndConversation());
  EXPECT_EQ(stage.State(), StageModeState::StageEnd);
  EXPECT_FALSE(stage.IsWorldFrozen());
  this->RunUntilLeft();
  EXPECT_THAT(this->exits.built, ElementsAre("result"));
  ASSERT_TRUE(this->exits.result);
  EXPECT_EQ(this->exits.result->stage, TypeParam::kStage);
}

TYPED_TEST(WaveStageTest, ARetryBeforeTheEndStartsAgainWithTheFirstConversation) {
  auto& stage = this->template Begin<typename TypeParam::Stage>(true);
  this->ReadThrough(stage.BeginConversation());
  // Into the second wave where there is one.
  if (TypeParam::kQueuedWaves > 0) {
    this->ClearField();
    this->Frame();
  }
  // Stage 5 has no second wave, so its field is left alone and it retries from state 1, in the
  // middle of the base map's wave.
  ASSERT_EQ(stage.ScriptState(), TypeParam::kQueuedWaves > 0 ? 2 : 1);

  this->Retry();
  EXPECT_EQ(stage.ScriptState(), 0);
  EXPECT_TRUE(stage.IsWorldFrozen());
  EXPECT_FALSE(DoorTransition.closed);
  // Waves run before the retry must be queued again: stage 4 has already gone into one of its two,
  // yet 2 are expected here.
  EXPECT_EQ(stage.Field().EventMaps().size(), static_cast<std::size_t>(TypeParam::kQueuedWaves));
  EXPECT_GT(stage.Enemies().CountLiveEnemies(), 0u);
  this->ReadThrough(stage.BeginConversation());
  EXPECT_EQ(stage.ScriptState(), 1);
}

class Stage05ScriptTest : public ScriptTest {};

// With nothing queued, clearing the base map's wave leads straight from state 1 to the closing
// state 2. The log has to show that no next map was found and that none was run.
TEST_F(Stage05ScriptTest, ClearingItsOneWaveLiftsItsWallsWithTheirSoundAndGoesToTheTalk) {
  auto& stage = Begin<GameModeGameStage05>();
  ReadThrough(stage.BeginConversation());
  // Makes sure there are walls to lift; otherwise the check for none afterwards would prove
  // nothing.
  ASSERT_FALSE(stage.Field().ProvisionalWalls().empty());
  debug.Take();
  ClearField();
  Frame();
  EXPECT_EQ(stage.ScriptState(), 2);
  EXPECT_TRUE(stage.Field().ProvisionalWalls().empty());
  EXPECT_EQ(Playing("data/sound/se_eventwall_erase.wav"), 1);
  const std::string written = debug.Take();
  EXPECT_THAT(written, HasSubstr("FieldMap::次の発生情報マップがありません。\n"));
  EXPECT_THAT(written, HasSubstr("とりあえず戦闘後会話へ\n"));
  EXPECT_THAT(written, Not(HasSubstr("次の情報マップを実行")));
}

}  // namespace
}  // namespace ostrel_game
