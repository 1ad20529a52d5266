#pragma once

#include <cstdint>

#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// Stage 5, the snowfield.
class GameModeGameStage05 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data2/stage/stage05_ev01.me4";
  static constexpr std::int32_t kStage = 5;

  /// Quitting always returns to the main menu.
  GameModeGameStage05(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2);
};

}  // namespace ostrel_game
