#include <algorithm>
#include <cmath>

#include "assets/painted/shaders.h"
#include "assets/painted/shapes.h"

namespace painted {

using namespace tools;

namespace {

constexpr int kSlashCells = 27;
/// Kappa stands at the pivot, 40 pixels down the cell, and looks up; his path runs down from it.
constexpr float kPivotY = -0.375f;

/// A pointed stroke down the path from the pivot, `length` long, bowed sideways by `bow`.
float Stroke(float x, float y, float offset, float length, float halfWidth, float bow) {
  const float along = y - kPivotY;
  if (along <= 0 || along >= length) return 0;
  const float share = along / length;
  const float centre = offset + bow * std::sin(share * kTau / 2);
  const float width = halfWidth * std::sin(std::sqrt(share) * kTau / 2) + 1e-4f;
  return Ramp(width, width * 0.35f, std::abs(x - centre));
}

}  // namespace

Paint KappaSlash(float x, float y, float t) {
  // Cells 7 to 9 are the dash, 10 is the cut, and the cut lingers until about 21.
  const float cell = t * kSlashCells;
  const float dash = Ramp(5.5f, 9.5f, cell);
  const float trail = 0.25f + 1.05f * dash;
  const float cut = Glow(cell - 10, 0.9f);
  const float linger = Ramp(10, 11, cell) * Ramp(21.5f, 13, cell);
  const float spread = 0.025f * std::max(0.0f, cell - 10);

  // The torrent behind him while he dashes, with ripples running back along it.
  const float along = y - kPivotY;
  const float ripple = 0.5f + 0.5f * std::sin(18 * along - 2.2f * cell);
  const float torrent = Stroke(x, y, 0, trail, 0.3f, 0) * (0.35f + 0.3f * ripple) *
                        Ramp(10.5f, 9.5f, cell) * Ramp(5.5f, 7, cell);

  // The cut: one blade of light along the whole path, which then parts into three.
  const float blade = Stroke(x, y, 0, 1.3f, 0.1f + 0.08f * cut, 0.06f) * (cut * 1.6f + linger);
  const float sides = (Stroke(x, y, -0.2f - spread, 1.2f, 0.065f, -0.08f) +
                       Stroke(x, y, 0.2f + spread, 1.15f, 0.065f, 0.08f)) *
                      linger * 0.9f;

  // Spray thrown off the blade, falling away as the cut fades.
  float spray = 0;
  for (int i = 0; i < 14; ++i) {
    const float at = kPivotY + 0.1f + 0.085f * static_cast<float>(i);
    const float side = Hash(i, 31) < 0.5f ? -1.0f : 1.0f;
    const float drift = (0.15f + 0.45f * Hash(i, 37)) * std::max(0.0f, cell - 9.5f) / 6;
    const float dx = x - side * drift;
    const float dy = y - at - 0.02f * std::max(0.0f, cell - 10);
    spray += Ramp(0.045f, 0.02f, std::hypot(dx, dy)) * Ramp(9.5f, 10.5f, cell) * Ramp(20, 12, cell);
  }
  const float flash = Glow(std::hypot(x, y - kPivotY), 0.35f) * cut;
  return Rgb(0x3FB4E8) * (torrent + 0.5f * sides) + Rgb(0xD8FBFF) * (blade + 0.6f * spray) +
         Rgb(0x9CEBFF) * (0.7f * sides + flash);
}

}  // namespace painted
