#pragma once

#include "app/game_manager.h"
#include "platform/system.h"

namespace ostrel_game {

/// Handles the window's events and runs 30 frames a second until the manager ends the game.
void RunMainLoop(platform::System& system, GameManager& manager);

}  // namespace ostrel_game
