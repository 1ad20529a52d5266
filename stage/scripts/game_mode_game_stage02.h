#pragma once

#include <cstdint>

#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// Stage 2, the dark post town.
class GameModeGameStage02 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data/stage/stage02_ev01.me4";
  static constexpr std::int32_t kStage = 2;

  /// Quitting always returns to the main menu.
  GameModeGameStage02(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2);
};

}  // namespace ostrel_game
