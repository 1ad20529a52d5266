#pragma once

#include <cmath>
#include <numbers>

#include "tools/canvas.h"

namespace painted {

inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// Fast at first, then settling, as anything thrown outwards does.
inline float EaseOut(float t) { return 1 - std::pow(1 - t, 3.0f); }

/// A point seen from the nearest of several evenly spaced spokes.
struct Spoke {
  int index;
  float along;
  float across;
};

inline Spoke NearestSpoke(float x, float y, int count, float turn = 0) {
  const float sector = kTau / static_cast<float>(count);
  const float angle = std::atan2(y, x) - turn;
  const float nearest = std::round(angle / sector);
  const float off = angle - nearest * sector;
  const float radius = std::hypot(x, y);
  return {(static_cast<int>(nearest) % count + count) % count, radius * std::cos(off),
          radius * std::sin(off)};
}

/// Coverage of a sliver that lies along the spoke and is pointed at both ends.
inline float Sliver(const Spoke& spoke, float from, float to, float halfWidth) {
  if (spoke.along <= from || spoke.along >= to) return 0;
  const float width = halfWidth * std::sin((spoke.along - from) / (to - from) * kTau / 2) + 1e-4f;
  return tools::Ramp(width, width * 0.4f, std::abs(spoke.across));
}

/// The brightness of a star with pointed rays.
inline float Star(float x, float y, int rays, float length, float halfWidth, float turn = 0) {
  const Spoke spoke = NearestSpoke(x, y, rays, turn);
  if (spoke.along >= length) return 0;
  const float taper = 1 - spoke.along / length;
  return tools::Glow(spoke.across, halfWidth * taper * taper + 0.004f) * std::sqrt(taper);
}

}  // namespace painted
