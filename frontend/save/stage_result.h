#pragma once

#include <cstdint>

namespace ostrel_game {

/// What a cleared stage hands to the ending and the result screen.
struct StageResult {
  /// 1 to 6.
  std::int32_t stage = 0;
  std::int32_t difficulty = 0;
  /// Picked up by both players together.
  std::int32_t weaponItemCount = 0;
};

}  // namespace ostrel_game
