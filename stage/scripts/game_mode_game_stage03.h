#pragma once

#include <cstdint>

#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// Stage 3, the old shrine, with the great eye at its end.
class GameModeGameStage03 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data/stage/stage03_ev01.me4";
  static constexpr std::int32_t kStage = 3;

  /// Quitting always returns to the main menu.
  GameModeGameStage03(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2);
};

}  // namespace ostrel_game
