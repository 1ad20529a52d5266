/*
 * Computes pictures from a function: PaintSheet visits each pixel of a row of cells, PaintPixel
 * averages the shader over it, and AppendPixel turns the paint into bytes for the chosen blending.
 * Colours stay multiplied by their coverage until that last step, which is what lets paints simply
 * be added.
 */
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

using platform::ChannelToByte;

float ValueNoise(float x, float y) {
  const float left = std::floor(x);
  const float top = std::floor(y);
  const float across = Ramp(0, 1, x - left);
  const auto row = [&](int dy) {
    const int column = static_cast<int>(left);
    const int line = static_cast<int>(top) + dy;
    return std::lerp(Hash(column, line), Hash(column + 1, line), across);
  };
  return std::lerp(row(0), row(1), Ramp(0, 1, y - top));
}

/// Four samples a pixel keep hard edges smooth.
Paint PaintPixel(const Shader& shader, int px, int py, int side, float t) {
  const auto toUnit = [side](int pixel, float within) {
    return (static_cast<float>(pixel) + within) * 2 / static_cast<float>(side) - 1;
  };
  Paint sum;
  for (const float dy : {0.25f, 0.75f}) {
    for (const float dx : {0.25f, 0.75f}) sum = sum + shader(toUnit(px, dx), toUnit(py, dy), t);
  }
  // The outermost pixels get 0 and those four or more further in get full strength; the last
  // division by 4 averages the samples.
  const int fromBorder = std::min({px, py, side - 1 - px, side - 1 - py});
  return sum * (Ramp(0, 4, static_cast<float>(fromBorder)) / 4);
}

void AppendPixel(platform::Image& image, const Paint& paint, Blending blending) {
  const bool isLight = blending != Blending::Alpha;
  // Alpha blending applies the alpha when drawing, so it is divided out here: red 0.25 at alpha
  // 0.5 is stored as 0.5. The lower limit keeps empty paint from dividing by zero.
  const float divisor = isLight ? 1 : std::max(paint.alpha, 1e-6f);
  const std::uint8_t red = ChannelToByte(paint.red / divisor);
  const std::uint8_t green = ChannelToByte(paint.green / divisor);
  const std::uint8_t blue = ChannelToByte(paint.blue / divisor);
  const std::uint8_t alpha =
      blending == Blending::Additive ? std::max({red, green, blue}) : ChannelToByte(paint.alpha);
  image.rgba.insert(image.rgba.end(), {red, green, blue, alpha});
}

}  // namespace

Paint Rgb(unsigned rgb) {
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

Paint operator*(const Paint& paint, float factor) {
  return {paint.red * factor, paint.green * factor, paint.blue * factor, paint.alpha * factor};
}

Paint operator+(const Paint& a, const Paint& b) {
  return {a.red + b.red, a.green + b.green, a.blue + b.blue, a.alpha + b.alpha};
}

Paint Mix(const Paint& from, const Paint& to, float share) {
  return from * (1 - share) + to * share;
}

Paint Over(const Paint& top, const Paint& bottom) { return top + bottom * (1 - top.alpha); }

Paint AsLight(const Paint& paint) { return {paint.red, paint.green, paint.blue, 0}; }

float Ramp(float from, float to, float value) {
  // Works downwards too: Ramp(1, 0, 0.25) has a share of 0.75 and returns about 0.84. Equal ends
  // would divide by zero.
  const float share = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
  return share * share * (3 - 2 * share);
}

float Glow(float distance, float width) { return std::exp(-distance * distance / (width * width)); }

float Hash(int a, int b) {
  // Without the 1, the pair (0, 0) would stay 0 through every step below.
  std::uint32_t bits =
      static_cast<std::uint32_t>(a) * 0x9E3779B1u + static_cast<std::uint32_t>(b) * 0x85EBCA77u + 1;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  // The 24 bits left fit a float exactly, so the result never rounds up to 1.
  return static_cast<float>((bits ^ bits >> 15) >> 8) * 0x1p-24f;
}

float Clouds(float x, float y) {
  // The weights add up to 7. The shifts by 17 and 31 keep the three layers from all taking the
  // same value at the origin.
  return (4 * ValueNoise(x, y) + 2 * ValueNoise(2 * x + 17, 2 * y) +
          ValueNoise(4 * x, 4 * y + 31)) /
         7;
}

platform::Image PaintSheet(const SheetLayout& layout, const Shader& shader) {
  const int side = layout.cellSide;
  platform::Image image{layout.cellCount * side, side};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Integer division gives every pixel of a cell the same t: four cells get 0, 0.25, 0.5 and
      // 0.75.
      const float t = static_cast<float>(x / side) / static_cast<float>(layout.cellCount);
      AppendPixel(image, PaintPixel(shader, x % side, y, side, t), layout.blending);
    }
  }
  return image;
}

}  // namespace tools
