#include "actors/characters/attack_factor.h"

#include <array>

namespace ostrel_game {

std::int32_t PlayerAttackFactor(std::int32_t difficulty) {
  constexpr std::array<std::int32_t, 5> kFactors = {1, 1, 2, 4, 7};
  if (difficulty < 0 || difficulty >= static_cast<std::int32_t>(kFactors.size())) return 0;
  return kFactors[difficulty];
}

}  // namespace ostrel_game
