#pragma once

#include <cstdint>

namespace ostrel_game {

/// `value` times one of the difficulty's factors, truncated toward zero. A damaged tuning file's
/// absurd value stops at the limits of the type.
std::int32_t ScaleByDifficulty(std::int32_t value, float factor);

}  // namespace ostrel_game
