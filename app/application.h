#pragma once

#include "app/game_content.h"
#include "platform/system.h"

namespace ostrel_game {

/// The first act of `main`: seeds the random numbers, opens the packs and binds the tunables.
/// Fails, having told the player why, without a usable tuning file.
[[nodiscard]] HResult InitProgram();

/// Reads the player's settings, opens the window and runs the game in it until it ends. Fails,
/// having told the player, when the game could not be started or ended by a failure.
[[nodiscard]] HResult RunApplication(platform::System& system, GameContent& content);

}  // namespace ostrel_game
