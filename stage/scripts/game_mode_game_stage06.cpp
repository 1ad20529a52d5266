#include "stage/scripts/game_mode_game_stage06.h"

namespace ostrel_game {

GameModeGameStage06::GameModeGameStage06(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2)
    : GameModeGameBossStage(kStage06, difficulty, device, twoPlayers, maxHitPoint, player1,
                            player2) {}

std::shared_ptr<SiraYukiEnemy> GameModeGameStage06::Boss() const {
  return std::static_pointer_cast<SiraYukiEnemy>(BossEnemy());
}

std::shared_ptr<EnemyBase> GameModeGameStage06::NewBoss() {
  auto spirit = std::make_shared<SiraYukiEnemy>(Level());
  spirit->SetEnemyManager(&Enemies());
  return spirit;
}

}  // namespace ostrel_game
