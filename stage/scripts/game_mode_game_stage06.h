#pragma once

#include <cstdint>

#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// Stage 6, the summit, with the snow spirit at its end; the ending follows.
class GameModeGameStage06 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data/stage/stage06_ev01.me4";
  static constexpr std::int32_t kStage = 6;

  /// Quitting always returns to the main menu.
  GameModeGameStage06(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2);
};

}  // namespace ostrel_game
