#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/canvas.h"

// What every chip painting is made of. Coordinates are pixels of one 64-pixel chip, y down. Every
// ground repeats every 64 pixels, so that neighbouring chips meet without a seam.
namespace mapchips {

using tools::Mix;
using tools::Over;
using tools::Paint;
using tools::Ramp;
using tools::Rgb;

inline constexpr float kSide = 64;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

inline const Paint kOutline = Rgb(0x1a1226);
inline const Paint kClear{};

/// A fixed random value in [0, 1) for a lattice point of `period` points across the chip.
inline float LatticeHash(int i, int j, int period, int seed) {
  const auto wrap = [period](int k) { return ((k % period) + period) % period; };
  return tools::Hash(wrap(i) + seed * 977, wrap(j) - seed * 131);
}

/// Smooth noise in [0, 1) with `period` features across the chip, repeating with the chip.
inline float Noise(float x, float y, int period, int seed) {
  const float u = x / kSide * static_cast<float>(period);
  const float v = y / kSide * static_cast<float>(period);
  const int i = static_cast<int>(std::floor(u));
  const int j = static_cast<int>(std::floor(v));
  const float a = Ramp(0, 1, u - static_cast<float>(i));
  const float b = Ramp(0, 1, v - static_cast<float>(j));
  const auto at = [&](int di, int dj) { return LatticeHash(i + di, j + dj, period, seed); };
  return std::lerp(std::lerp(at(0, 0), at(1, 0), a), std::lerp(at(0, 1), at(1, 1), a), b);
}

/// Noise of several sizes, from `period` features across the chip to four times as many.
inline float Fbm(float x, float y, int period, int seed) {
  return 0.55f * Noise(x, y, period, seed) + 0.3f * Noise(x, y, period * 2, seed + 1) +
         0.15f * Noise(x, y, period * 4, seed + 2);
}

/// Repeating noise along one line, such as an edge, so that a shore runs on into the next chip.
inline float Wave(float t, int seed) { return Fbm(t, 7.5f, 2, seed); }

inline Paint Shade(const Paint& paint, float factor) {
  return {paint.red * factor, paint.green * factor, paint.blue * factor, paint.alpha};
}

/// Coverage of a shape whose signed distance (negative inside, in pixels) is `d`.
inline float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

/// A filled shape with the dark outline of the game's look.
inline Paint Inked(float d, const Paint& fill, float outline = 2.2f) {
  const float inner = Cover(d + outline);
  return Mix(kOutline, fill, inner) * Cover(d);
}

inline float Circle(float x, float y, float cx, float cy, float r) {
  return std::hypot(x - cx, y - cy) - r;
}

inline float Box(float x, float y, float cx, float cy, float halfWidth, float halfHeight,
                 float round = 0) {
  const float dx = std::abs(x - cx) - halfWidth + round;
  const float dy = std::abs(y - cy) - halfHeight + round;
  return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) -
         round;
}

/// The nearest of the jittered points of a repeating lattice.
struct Cell {
  float distance;
  float second;
  float cx;
  float cy;
  float value;
};

inline Cell NearestPoint(float x, float y, int period, int seed, float jitter = 0.8f) {
  const float step = kSide / static_cast<float>(period);
  const int i = static_cast<int>(std::floor(x / step));
  const int j = static_cast<int>(std::floor(y / step));
  Cell best{1e9f, 1e9f, 0, 0, 0};
  for (int dj = -1; dj <= 1; ++dj) {
    for (int di = -1; di <= 1; ++di) {
      const int a = i + di;
      const int b = j + dj;
      const float px =
          (static_cast<float>(a) + 0.5f + (LatticeHash(a, b, period, seed) - 0.5f) * jitter) * step;
      const float py =
          (static_cast<float>(b) + 0.5f + (LatticeHash(a, b, period, seed + 7) - 0.5f) * jitter) *
          step;
      const float d = std::hypot(x - px, y - py);
      if (d < best.distance) {
        best.second = best.distance;
        best = {d, best.second, px, py, LatticeHash(a, b, period, seed + 3)};
      } else if (d < best.second) {
        best.second = d;
      }
    }
  }
  return best;
}

/// Round masses, such as leaves, stones or snowy branches, lit from the upper left. The highest
/// mass under a point is the one seen; `depth` is the colour between the masses.
/// A `variant` changes only the masses that lie wholly inside the chip, so that every variant
/// meets every other without a seam.
inline Paint Clumps(float x, float y, int period, int baseSeed, float size, const Paint& dark,
                    const Paint& light, const Paint& depth, int variant = 0) {
  const float step = kSide / static_cast<float>(period);
  const int i = static_cast<int>(std::floor(x / step));
  const int j = static_cast<int>(std::floor(y / step));
  float bestHeight = -1;
  Paint seen = depth;
  for (int dj = -2; dj <= 2; ++dj) {
    for (int di = -2; di <= 2; ++di) {
      const int a = i + di;
      const int b = j + dj;
      const auto inner = [period](int k) {
        const int wrapped = ((k % period) + period) % period;
        return wrapped > 0 && wrapped < period - 1;
      };
      const int seed = inner(a) && inner(b) ? baseSeed + 1000 * variant : baseSeed;
      const float cx = (static_cast<float>(a) + LatticeHash(a, b, period, seed)) * step;
      const float cy = (static_cast<float>(b) + LatticeHash(a, b, period, seed + 5)) * step;
      const float r = step * size * (0.75f + 0.5f * LatticeHash(a, b, period, seed + 9));
      const float height = LatticeHash(a, b, period, seed + 11);
      const float d = Circle(x, y, cx, cy, r);
      if (d > 0.5f || height < bestHeight) continue;
      bestHeight = height;
      const float lit = std::clamp(0.55f - ((x - cx) + (y - cy)) / (2.4f * r), 0.0f, 1.0f);
      seen = Over(Inked(d, Mix(dark, light, lit * (0.7f + 0.3f * height)), 1.6f), depth);
    }
  }
  return seen;
}

}  // namespace mapchips
