/*
 * Plugs the snow spirit into the boss stage of `kStage06`: `NewBoss` makes her, and `Boss` hands
 * the base's boss back under her own type.
 */
#include "stage/scripts/game_mode_game_stage06.h"

namespace ostrel_game {

GameModeGameStage06::GameModeGameStage06(platform::GraphicsDevice& device, const StageSetup& setup)
    : GameModeGameBossStage(kStage06, device, setup) {}

std::shared_ptr<SiraYukiEnemy> GameModeGameStage06::Boss() const {
  // The unchecked cast relies on `NewBoss` making a `SiraYukiEnemy`.
  return std::static_pointer_cast<SiraYukiEnemy>(BossEnemy());
}

std::shared_ptr<EnemyBase> GameModeGameStage06::NewBoss() {
  auto spirit = std::make_shared<SiraYukiEnemy>(Level());
  spirit->SetEnemyManager(&Enemies());
  return spirit;
}

}  // namespace ostrel_game
