#pragma once

#include <cstdint>

#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// Stage 1, the river at night, where the story begins after its prologue.
class GameModeGameStage01 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data/stage/stage01_ev01.me4";
  static constexpr std::int32_t kStage = 1;

  /// `backToTitle`: quitting returns to the title, as after a new game started there.
  GameModeGameStage01(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2, bool backToTitle);
};

}  // namespace ostrel_game
