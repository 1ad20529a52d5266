#pragma once

#include <cstdint>

namespace ostrel_game {

/// How much harder the players' special attacks and turret hit at a difficulty: 1, 1, 2, 4 and
/// 7 from Easy to Inferno, and 0 for a difficulty that does not exist.
std::int32_t PlayerAttackFactor(std::int32_t difficulty);

}  // namespace ostrel_game
