#include "actors/enemies/difficulty_scaling.h"

#include <cmath>
#include <limits>

namespace ostrel_game {

std::int32_t ScaleByDifficulty(std::int32_t value, float factor) {
  using Limits = std::numeric_limits<std::int32_t>;
  const double scaled = std::trunc(static_cast<double>(value) * factor);
  if (std::isnan(scaled)) return 0;
  if (scaled >= Limits::max()) return Limits::max();
  if (scaled <= Limits::min()) return Limits::min();
  return static_cast<std::int32_t>(scaled);
}

}  // namespace ostrel_game
