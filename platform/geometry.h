/*
 * Plain value types for sizes, rectangles and points, zero by default and compared field by field.
 */
#pragma once

#include <cstdint>

namespace platform {

struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;

  bool operator==(const Size&) const = default;
};

/// Pixel rectangle; `right` and `bottom` lie just outside it.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  // Columns 2, 3 and 4 are left 2, right 5: width 3. Swapped edges give a negative width, not
  // zero.
  constexpr std::int32_t Width() const { return right - left; }
  constexpr std::int32_t Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct Vec2 {
  float x = 0;
  float y = 0;

  // Exact, without tolerance: a NaN makes a vector unequal even to itself.
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Vec3&) const = default;
};

}  // namespace platform
