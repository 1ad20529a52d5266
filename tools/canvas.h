#pragma once

#include <functional>

#include "platform/color.h"
#include "platform/image.h"

// For pictures that are easier to compute than to draw, such as fire, smoke and light.
namespace tools {

/// Colour multiplied by coverage, so that paints can be added and layered.
struct Paint {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 0;
};

/// An opaque 0xRRGGBB.
Paint Rgb(unsigned rgb);
Paint operator*(const Paint& paint, float factor);
Paint operator+(const Paint& a, const Paint& b);
Paint Mix(const Paint& from, const Paint& to, float share);
Paint Over(const Paint& top, const Paint& bottom);
/// The paint as light only, which covers nothing (for `Blending::ShadedLight`).
Paint AsLight(const Paint& paint);

/// Eases from 0 at `from` to 1 at `to`; either may be the larger.
float Ramp(float from, float to, float value);
/// 1 at distance 0, fading over about `width`.
float Glow(float distance, float width);
/// A fixed random value in [0, 1) for each pair.
float Hash(int a, int b);
/// Smooth cloudy noise in [0, 1) with features about one unit wide.
float Clouds(float x, float y);

enum class Blending {
  Alpha,
  /// Light: all of its strength is in the colours, and it is transparent where it is black.
  Additive,
  /// Light over a shadow of its own (`platform::kShadedLightBlend`): the colours are added after
  /// the alpha has darkened the ground, so a paint's colour is its light plus its shadow's colour
  /// times the shadow's alpha. Black and transparent where it is empty.
  ShadedLight,
};

struct SheetLayout {
  int cellCount;
  int cellSide;
  Blending blending;
};

/// The paint at (x, y) of a cell, both from -1 to 1 with y down, as `t` runs from 0 in the first
/// cell towards 1 after the last.
using Shader = std::function<Paint(float x, float y, float t)>;

/// One row of square cells. Each fades out at its border, so that filtering shows no edges.
platform::Image PaintSheet(const SheetLayout& layout, const Shader& shader);

}  // namespace tools
