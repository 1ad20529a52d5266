/*
 * One engine serves all callers; until it is seeded, each run draws the same sequence.
 */
#include "engine/random.h"

#include <ctime>

namespace ostrel_game {
namespace {

RandomEngine& Engine() {
  static RandomEngine engine;
  return engine;
}

}  // namespace

void RandomUnit::Seed(std::uint32_t seed) { Engine().seed(seed); }

void RandomUnit::SeedFromTime() { Seed(static_cast<std::uint32_t>(std::time(nullptr))); }

// A draw of 0x80000000 gives 0.5, and the largest stays below 1.
double RandomUnit::Next() { return static_cast<double>(Engine()()) * 0x1p-32; }

}  // namespace ostrel_game
