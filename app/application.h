#pragma once

#include "app/game_content.h"
#include "platform/system.h"

namespace ostrel_game {

/// The first act of `main`: seeds the random numbers, opens the packs, binds the tunables and
/// reads the player's settings. Fails, having told the player why, without a usable tuning file.
HResult InitProgram();

/// Opens the window and runs the game in it until it ends. Fails, having told the player, when
/// the game could not be started.
HResult RunApplication(platform::System& system, GameContent& content);

}  // namespace ostrel_game
