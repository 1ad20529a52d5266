/*
 * Supplies the shared boss stage with its table and its boss, and adds a drawing pass after the
 * bullets.
 */
#include "stage/scripts/game_mode_game_stage03.h"

namespace ostrel_game {

GameModeGameStage03::GameModeGameStage03(platform::GraphicsDevice& device, const StageSetup& setup)
    : GameModeGameBossStage(kStage03, device, setup) {}

// The unchecked cast holds because `boss_` is filled only from `NewBoss`, which makes this type.
std::shared_ptr<MedamaEnemy> GameModeGameStage03::Boss() const {
  return std::static_pointer_cast<MedamaEnemy>(BossEnemy());
}

std::shared_ptr<EnemyBase> GameModeGameStage03::NewBoss() {
  return std::make_shared<MedamaEnemy>(Level());
}

void GameModeGameStage03::DrawAfterBullets(platform::SpriteBatch& sprite,
                                           const platform::Matrix& view) {
  if (const auto eye = Boss()) eye->DrawMasupa(sprite, view);
}

}  // namespace ostrel_game
