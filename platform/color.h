#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// 0xAARRGGBB.
using Color = std::uint32_t;

inline constexpr Color kWhite = 0xFFFFFFFF;

constexpr Color ColorArgb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue) {
  return Color{alpha} << 24 | Color{red} << 16 | Color{green} << 8 | Color{blue};
}

/// `rgb` with the opacity `alpha`, from 0 to 255; values outside are clamped.
constexpr Color WithAlpha(Color rgb, std::int32_t alpha) {
  return static_cast<Color>(std::clamp(alpha, 0, 255)) << 24 | (rgb & 0xFFFFFF);
}

/// Rounds a channel of 0 to 1 to a byte; values outside are clamped.
constexpr std::uint8_t ChannelToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// A colour with channels from 0 to 1.
struct ColorF {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 0;

  constexpr Color ToArgb() const {
    return ColorArgb(ChannelToByte(alpha), ChannelToByte(red), ChannelToByte(green),
                     ChannelToByte(blue));
  }
};

}  // namespace platform
