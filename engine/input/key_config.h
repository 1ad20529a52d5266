#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ini_file.h"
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

/// Reads and applies the file. One that cannot be read is replaced by the defaults. A key that is
/// missing from it or not a number is told in a box of its own, takes its default, and is written
/// back with it, as the good keys are. A file that cannot be written is told in the same boxes.
/// The boxes are owned by `window`.
void LoadKeyConfig(platform::Window* window);

/// Configures and applies both players from `tree`. Each key that is missing or not a number takes
/// its default, also in `tree`; gives their dotted names.
std::vector<std::string> TakeKeyConfig(IniTree& tree);

/// Applies the defaults and writes them; gives why the file could not be written, if it was not.
std::optional<std::string> CreateDefaultKeyConfig();

void ApplyKeyConfig(int player);

}  // namespace ostrel_game
