#include "actors/characters/youryoku_status.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/characters/character_tunables.h"

namespace ostrel_game {

std::uint32_t GrownThreshold(std::uint32_t next) {
  constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
  const double grown = std::trunc(static_cast<double>(next) * tunables::Youryoku::ExMaxUpRate);
  // A rate that is negative, huge or not a number must not reach the float conversion.
  if (!(grown > 0)) return 0;
  return grown >= kLargest ? std::numeric_limits<std::uint32_t>::max()
                           : static_cast<std::uint32_t>(grown);
}

void YouryokuStatus::Init(std::int32_t newLevel, std::int32_t newExp) {
  level = newLevel;
  exp = static_cast<std::uint32_t>(newExp);
  next = static_cast<std::uint32_t>(std::max(0, tunables::Youryoku::BaseExMax.Get()));
  // A damaged save may hold any level; beyond the limit the threshold no longer matters.
  const std::int32_t growths = std::min(level, kLevelLimit) - 1;
  for (std::int32_t i = 0; i < growths; ++i) next = GrownThreshold(next);
}

void YouryokuStatus::Gain(std::uint32_t amount) {
  exp = amount > std::numeric_limits<std::uint32_t>::max() - exp
            ? std::numeric_limits<std::uint32_t>::max()
            : exp + amount;
  if (exp < next) return;
  if (level < std::numeric_limits<std::int32_t>::max()) ++level;
  exp = 0;
  next = GrownThreshold(next);
}

}  // namespace ostrel_game
