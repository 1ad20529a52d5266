#pragma once

#include <cstdint>

namespace ostrel_game {

/// The one maximum of hit points that both players share during a stage. The stage owns it and
/// sets it before it makes the characters, which keep a pointer to it; HP-up items raise it and
/// the stage end saves it.
struct SharedMaxHitPoint {
  std::uint32_t value = 0;
};

}  // namespace ostrel_game
