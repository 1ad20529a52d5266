#pragma once

#include <cstdint>
#include <memory>

#include "actors/enemies/medama_enemy.h"
#include "stage/scripts/boss_stage.h"
#include "stage/scripts/stage_tables.h"

namespace ostrel_game {

/// Stage 3, the boss stage of the great eye (`kStage03`), whose beam is drawn over the bullets.
class GameModeGameStage03 final : public GameModeGameBossStage {
 public:
  GameModeGameStage03(platform::GraphicsDevice& device, const StageSetup& setup);

  /// Empty before the eye's entrance and after the conversation that follows its defeat.
  std::shared_ptr<MedamaEnemy> Boss() const;

 protected:
  std::shared_ptr<EnemyBase> NewBoss() override;
  void DrawAfterBullets(platform::SpriteBatch& sprite, const platform::Matrix& view) override;
};

}  // namespace ostrel_game
