#pragma once

#include <cstdint>
#include <memory>

#include "actors/enemies/sira_yuki_enemy.h"
#include "stage/scripts/boss_stage.h"
#include "stage/scripts/stage_tables.h"

namespace ostrel_game {

/// Stage 6, the boss stage of the snow spirit (`kStage06`), whose summons join the field's
/// enemies.
class GameModeGameStage06 final : public GameModeGameBossStage {
 public:
  GameModeGameStage06(platform::GraphicsDevice& device, const StageSetup& setup);

  /// Empty before the spirit's entrance; kept, beaten, until the stage ends.
  std::shared_ptr<SiraYukiEnemy> Boss() const;

 protected:
  std::shared_ptr<EnemyBase> NewBoss() override;
};

}  // namespace ostrel_game
