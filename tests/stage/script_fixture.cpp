/*
 * Drives a real stage by keys, direct hits and frames, so that a test can skip talk, lose, retry
 * or wait for the exit. Each wait has a frame cap, so a stuck stage cannot hang the run. An ASSERT
 * that fails in a helper returns from that helper only, and the calling test goes on.
 */
#include "tests/stage/script_fixture.h"

#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "app/stage_exits.h"

namespace test_support {

using ostrel_game::LogicalKey;

ScriptTest::ScriptTest(const RendererFactory& renderer) : MenuTest(renderer) {
  ostrel_game::MainStageExits = &exits;
}

ScriptTest::~ScriptTest() {
  stage_.reset();
  // The global points into this fixture, so it is cleared before `exits` is destroyed.
  ostrel_game::MainStageExits = nullptr;
}

void ScriptTest::ShutDoors() {
  ostrel_game::CloseDoors();
  for (int i = 0; i < 60 && ostrel_game::DoorTransition.moving; ++i) {
    ostrel_game::UpdateDoorTransition();
  }
}

void ScriptTest::ReadThrough(const ostrel_game::ConversationWindow& conversation) {
  Hold(LogicalKey::Bom, 0, true);
  for (int i = 0; i < 3000 && !conversation.IsFinished() && !Left(); ++i) Frame();
  Hold(LogicalKey::Bom, 0, false);
  ASSERT_TRUE(conversation.IsFinished());
}

void ScriptTest::ClearField() const { stage_->Enemies().Clear(); }

void ScriptTest::GameOver() {
  // 1 << 30 is far above the maxHitPoint of 1000 that `Begin` sets.
  for (const auto& player : stage_->GetPlayers()) player->HitByEnemyAttack(1 << 30);
  for (int i = 0; i < 400 && !(Stage().IsGameOver() && Stage().Menus().GameOverFade() == 255);
       ++i) {
    Frame();
  }
  ASSERT_TRUE(Stage().IsGameOver());
}

void ScriptTest::Retry() {
  if (Stage().IsGameOver()) {
    // The game-over menu starts on retry.
    Tap(LogicalKey::Decision);
  } else {
    Tap(LogicalKey::Pose);
    ASSERT_EQ(Stage().State(), ostrel_game::StageModeState::Pause);
    Tap(LogicalKey::ButtonDown);
    Tap(LogicalKey::Decision);
  }
  ASSERT_EQ(Stage().State(), ostrel_game::StageModeState::Retry);
  for (int i = 0; i < 60 && Stage().State() == ostrel_game::StageModeState::Retry; ++i) Frame();
  ASSERT_EQ(Stage().State(), ostrel_game::StageModeState::Play);
  SettleDoors();
}

void ScriptTest::RunUntilLeft(int limit) {
  // Reaching the limit is no failure here; the caller checks the outcome.
  for (int i = 0; i < limit && !Left(); ++i) Frame();
}

}  // namespace test_support
