#pragma once

#include <cstdint>

namespace ostrel_game {

/// How much harder the players' special attacks and turret hit at a difficulty: 1, 1, 2, 4 and
/// 7 from Easy to Inferno, and 0 for a difficulty that does not exist.
std::int32_t PlayerAttackFactor(std::int32_t difficulty);

/// `power` times that factor, stopping at the limits of the type: a damaged tuning file's absurd
/// power must not wrap round to a weak or a healing one.
std::int32_t ScaledPlayerAttack(std::int32_t power, std::int32_t difficulty);

}  // namespace ostrel_game
