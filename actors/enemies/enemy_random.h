#pragma once

#include <cstdint>

// The random draws that the enemies share; every one comes from `RandomUnit::Next`.
namespace ostrel_game {

/// A whole number from 0 up to, not including, `n`.
std::int32_t RandomInt(std::int32_t n);
/// A coin: true for heads, one time in two.
bool RandomCoinIsOdd();
/// A whole number of degrees from 0 to 359, in radians.
float RandomHeading();

}  // namespace ostrel_game
