#pragma once

#include <box2d/box2d.h>

#include "platform/geometry.h"

namespace ostrel_game::box2d {

inline constexpr float kMetresPerPixel = 0.02f;
/// 50.0000011: the exact inverse of the factor above, which no float can hold.
inline constexpr double PixelsPerMetre = 1.0 / kMetresPerPixel;

constexpr float ToMetres(float pixels) { return pixels * kMetresPerPixel; }
constexpr float ToPixels(float metres) { return static_cast<float>(metres * PixelsPerMetre); }

inline b2Vec2 ToMetres(float x, float y) { return {ToMetres(x), ToMetres(y)}; }
inline platform::Vec2 ToPixels(const b2Vec2& metres) {
  return {ToPixels(metres.x), ToPixels(metres.y)};
}

}  // namespace ostrel_game::box2d
