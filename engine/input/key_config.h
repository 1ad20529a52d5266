#pragma once

#include <array>

#include "engine/input/logical_key.h"
#include "engine/input/pad.h"
#include "platform/window.h"

namespace ostrel_game {

/// One pad input per `LogicalKey`.
using KeySet = std::array<PadCode, kLogicalKeyCount>;

/// Per player, as read from "./keyConfig.ini".
inline std::array<KeySet, kPlayerCount> ConfiguredKeySets{};
/// Per player, as `GetPlayerKeyState` uses them.
inline std::array<KeySet, kPlayerCount> ActiveKeySets{};

/// Reads and applies the file. One that cannot be read is replaced by the defaults, and a key that
/// is missing from it is left unbound; the player is told of both in boxes owned by `window`.
void LoadKeyConfig(platform::Window* window);

/// Writes the default file and applies it.
void CreateDefaultKeyConfig();

void ApplyKeyConfig(int player);

}  // namespace ostrel_game
