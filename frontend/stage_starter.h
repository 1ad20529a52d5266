#pragma once

#include <cstdint>

#include "actors/characters/player_setup.h"
#include "frontend/pending_mode.h"
#include "platform/graphics_device.h"

namespace ostrel_game {

/// What a menu starts a stage with.
struct StageStart {
  std::int32_t difficulty = 1;
  PlayerSetup player1;
  bool twoPlayers = false;
  std::int32_t maxHitPoint = 0;
  /// Built and passed in a one-player game too.
  PlayerSetup player2;
  /// Whether quitting the stage returns to the title rather than the main menu.
  bool backToTitle = false;
};

/// The stage of scenario 0 to 5, built but not yet initialised.
PendingMode BuildStage(std::int32_t scenario, platform::GraphicsDevice& device,
                       const StageStart& start);

}  // namespace ostrel_game
