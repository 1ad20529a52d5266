#include <gmock/gmock.h>

#include <functional>

#include "stage/scripts/game_mode_game_stage01.h"
#include "stage/scripts/game_mode_game_stage03.h"
#include "stage/scripts/game_mode_game_stage06.h"
#include "stage/scripts/wave_stages.h"
#include "tests/stage/script_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;

class QuietConsoleTest : public ScriptTest {
 protected:
  /// Player 1 hurries through the prologue and the conversations until the world moves.
  void ReachPlay() {
    Hold(LogicalKey::Bom, 0, true);
    for (int i = 0; i < 3000 && Stage().IsWorldFrozen(); ++i) Frame();
    Hold(LogicalKey::Bom, 0, false);
    ASSERT_FALSE(Stage().IsWorldFrozen());
  }
  /// Both players fire, use their special attacks, dodge and reload for a while.
  void Play() {
    for (const int player : {0, 1}) {
      for (const LogicalKey key : {LogicalKey::Shot, LogicalKey::Bom}) Hold(key, player, true);
    }
    Frames(90);
    for (const int player : {0, 1}) {
      for (const LogicalKey key : {LogicalKey::Shot, LogicalKey::Bom}) Hold(key, player, false);
      Tap(LogicalKey::Dogi, player);
      Tap(LogicalKey::Reload, player);
    }
    Frames(30);
  }
};

class QuietStageTest : public QuietConsoleTest, public ::testing::WithParamInterface<int> {
 protected:
  void BeginStage() {
    switch (GetParam()) {
      case 1:
        Begin<GameModeGameStage01>(true, true);
        break;
      case 2:
        Begin<GameModeGameStage02>(true);
        break;
      case 3:
        Begin<GameModeGameStage03>(true);
        break;
      case 4:
        Begin<GameModeGameStage04>(true);
        break;
      case 5:
        Begin<GameModeGameStage05>(true);
        break;
      default:
        Begin<GameModeGameStage06>(true);
    }
  }
};

// The debug output is for faults: starting a stage, playing it and retrying it, as every player
// does, writes nothing there.
TEST_P(QuietStageTest, StartingPlayingAndRetryingAStageWritesNoDebugLine) {
  debug.Take();
  BeginStage();
  EXPECT_EQ(debug.Take(), "") << "at the start";
  ReachPlay();
  Play();
  EXPECT_EQ(debug.Take(), "") << "in play";
  Retry();
  Play();
  EXPECT_EQ(debug.Take(), "") << "after a retry";
}

INSTANTIATE_TEST_SUITE_P(EveryStage, QuietStageTest, ::testing::Range(1, 7));

}  // namespace
}  // namespace ostrel_game
