#pragma once

#include <cstdint>

namespace ostrel_game {

/// What a stage mode is doing.
enum class StageModeState : std::int32_t {
  /// The pause menu is open: nothing moves.
  Pause,
  Play,
  /// Waits for the doors, then starts the stage again in place.
  Retry,
  /// Waits for the doors, then leaves for the title or the main menu.
  Quit,
  /// Cleared: the banner fades in while the world goes on, then the doors close.
  StageEnd,
};

}  // namespace ostrel_game
