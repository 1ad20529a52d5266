#pragma once

#include <cstdlib>

#include "platform/color.h"

namespace test_support {

/// Compares red, green and blue, allowing for a driver's rounding.
inline bool LooksLike(platform::Color a, platform::Color b, int tolerance = 3) {
  for (const int shift : {0, 8, 16}) {
    const int difference =
        static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

}  // namespace test_support
