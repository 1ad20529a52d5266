#pragma once

#include <cstdint>

#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// Stage 4, the mountain pass into the snow.
class GameModeGameStage04 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data2/stage/stage04_ev01.me4";
  static constexpr std::int32_t kStage = 4;

  /// Quitting always returns to the main menu.
  GameModeGameStage04(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2);
};

}  // namespace ostrel_game
