#include "stage/scripts/game_mode_game_stage03.h"

namespace ostrel_game {

GameModeGameStage03::GameModeGameStage03(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2)
    : GameModeGameBossStage(kStage03, difficulty, device, twoPlayers, maxHitPoint, player1,
                            player2) {}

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
