/*
 * Scales attack power by difficulty through a small table.
 */
#include "actors/characters/attack_factor.h"

#include <algorithm>
#include <array>
#include <limits>

namespace ostrel_game {

std::int32_t PlayerAttackFactor(std::int32_t difficulty) {
  constexpr std::array<std::int32_t, 5> kFactors = {1, 1, 2, 4, 7};
  // Tested before the lookup, because the array's index operator checks no bounds.
  if (difficulty < 0 || difficulty >= static_cast<std::int32_t>(kFactors.size())) return 0;
  return kFactors[difficulty];
}

std::int32_t ScaledPlayerAttack(std::int32_t power, std::int32_t difficulty) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Multiplied in 64 bits: 2,000,000,000 * 7 is 14,000,000,000, which then clamps to
  // 2,147,483,647.
  const std::int64_t scaled = std::int64_t{power} * PlayerAttackFactor(difficulty);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(scaled, Limits::min(), Limits::max()));
}

}  // namespace ostrel_game
