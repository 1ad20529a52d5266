#pragma once

#include <cstdint>
#include <random>

namespace ostrel_game {

using RandomEngine = std::mt19937;

/// The source of every random decision in the game. Main thread only.
class RandomUnit {
 public:
  static void Seed(std::uint32_t seed);
  /// Seeds with the present second.
  static void SeedFromTime();

  /// A multiple of 2^-32 in [0, 1). Scale it before narrowing: as a float it may round up to 1.
  static double Next();
};

}  // namespace ostrel_game
