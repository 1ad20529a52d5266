/*
 * Shapes unit draws into an index, a coin and a heading by scaling and truncating.
 */
#include "actors/enemies/enemy_random.h"

#include <numbers>

#include "engine/random.h"

namespace ostrel_game {

std::int32_t RandomInt(std::int32_t n) {
  // A draw of 1 would give n itself, so it is drawn again.
  double u = RandomUnit::Next();
  while (u >= 1) u = RandomUnit::Next();
  return static_cast<std::int32_t>(u * n);
}

// A draw of 0.3 gives 1.2, cut to 1: true; 0.6 gives 2: false.
bool RandomCoinIsOdd() { return static_cast<std::int32_t>(RandomUnit::Next() * 4) % 2 == 1; }

float RandomHeading() {
  const auto degrees = static_cast<std::int32_t>(RandomUnit::Next() * 360);
  return static_cast<float>(degrees * std::numbers::pi / 180);
}

}  // namespace ostrel_game
