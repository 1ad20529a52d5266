#pragma once

#include <cstdint>

namespace ostrel_game {

/// The one maximum of hit points that both players share during a stage. The stage sets it before
/// it makes the characters; HP-up items raise it and the stage end saves it.
inline std::uint32_t SharedMaxHitPoint = 0;

}  // namespace ostrel_game
