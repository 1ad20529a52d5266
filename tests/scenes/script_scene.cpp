/*
 * Wraps a real stage and passes updates and drawing through to it, so that command files can act
 * on it between frames. Build makes and initialises the stage before wrapping it, and returns null
 * if either fails. Commands take effect before the stage's own update in the same frame.
 */
#include "tests/scenes/script_scene.h"

#include <filesystem>

#include "actors/enemies/enemy_manager.h"
#include "frontend/stage_starter.h"
#include "stage/scripts/game_mode_game_stage03.h"
#include "stage/scripts/game_mode_game_stage06.h"

namespace test_support {

using namespace ostrel_game;

namespace {

constexpr std::int32_t kMaxHitPoint = 20000;

/// True once, when the file is there.
bool Take(const char* command) {
  // With an error code the removal does not throw; a failure counts as no command.
  std::error_code error;
  return std::filesystem::remove(command, error);
}

// With a shield of 300 and 2000 hit points it strikes for 300 first, then for 2000 once the shield
// is gone. The limit of four blows ends the loop even if they take nothing off.
void Beat(EnemyBase* boss) {
  for (int i = 0; boss && i < 4 && boss->HitPoint() > 0; ++i) {
    boss->HitByCharacterAttack(boss->Shield() > 0 ? boss->Shield() : boss->HitPoint());
  }
}

}  // namespace

std::shared_ptr<ScriptScene> ScriptScene::Build(platform::GraphicsDevice& device,
                                                std::int32_t stage) {
  // BuildStage counts from 0, so stage 1 is passed as 0.
  const PendingMode pending = BuildStage(stage - 1, device, {.maxHitPoint = kMaxHitPoint});
  if (!pending || Failed(pending.init())) return nullptr;
  return std::make_shared<ScriptScene>(std::static_pointer_cast<GameModeGameBase>(pending.mode));
}

ScriptScene::ScriptScene(std::shared_ptr<GameModeGameBase> stage) : stage_(std::move(stage)) {}

void ScriptScene::BeatBoss() const {
  if (auto* shrine = dynamic_cast<GameModeGameStage03*>(stage_.get())) Beat(shrine->Boss().get());
  if (auto* summit = dynamic_cast<GameModeGameStage06*>(stage_.get())) Beat(summit->Boss().get());
}

std::shared_ptr<GameModeBase> ScriptScene::Update() {
  if (Take("clear")) stage_->Enemies().Clear();
  if (Take("beat")) BeatBoss();
  std::shared_ptr<GameModeBase> next = stage_->Update();
  // The wrapper answers with itself while the stage stays on; returning the stage would take the
  // wrapper out and end the file commands.
  if (next == stage_) return shared_from_this();
  return next;
}

void ScriptScene::Draw(platform::SpriteBatch& sprite, platform::Font& font) {
  stage_->Draw(sprite, font);
}

}  // namespace test_support
