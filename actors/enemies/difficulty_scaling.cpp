#include "actors/enemies/difficulty_scaling.h"

#include <cmath>
#include <limits>

namespace ostrel_game {

std::int32_t ScaleByDifficulty(std::int32_t value, float factor) {
  using Limits = std::numeric_limits<std::int32_t>;
  // In single precision, as the factor is: 1200 times 2.6 is 3120, not 3119.99988.
  const float scaled = std::trunc(static_cast<float>(value) * factor);
  if (std::isnan(scaled)) return 0;
  if (scaled >= static_cast<float>(Limits::max())) return Limits::max();
  if (scaled <= static_cast<float>(Limits::min())) return Limits::min();
  return static_cast<std::int32_t>(scaled);
}

}  // namespace ostrel_game
