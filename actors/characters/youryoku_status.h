#pragma once

#include <cstdint>

namespace ostrel_game {

/// A character's level and experience.
struct YouryokuStatus {
  /// The highest level that the growth of `next` is worked out for; only a damaged save holds more.
  static constexpr std::int32_t kLevelLimit = 99;

  std::int32_t level = 0;
  std::uint32_t exp = 0;
  /// The experience at which the next level is reached.
  std::uint32_t next = 0;

  void Init(std::int32_t level, std::int32_t exp);
  /// Adds experience, and reaches the next level when it is due.
  void Gain(std::uint32_t amount);
};

/// `next` grown by one level, truncated, and held below the largest value it can take.
std::uint32_t GrownThreshold(std::uint32_t next);

}  // namespace ostrel_game
