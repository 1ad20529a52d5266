#include "platform/mip_chain.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace platform {
namespace {

/// The columns (or rows) [first, last) of a side of `from` that position `at` of a side of `to`
/// covers. Halving makes them two wide, or three for the last of an odd side.
struct Span {
  int first;
  int last;
};

Span Covered(int at, int from, int to) { return {at * from / to, (at + 1) * from / to}; }

/// The usual case, where every block is two by two, in a loop the compiler can vectorise.
void HalveEvenly(const Image& above, Image& level) {
  const std::size_t rowBytes = static_cast<std::size_t>(above.width) * 4;
  const std::size_t levelBytes = static_cast<std::size_t>(level.width) * 4;
  for (int y = 0; y < level.height; ++y) {
    const std::uint8_t* top = above.rgba.data() + 2 * static_cast<std::size_t>(y) * rowBytes;
    const std::uint8_t* bottom = top + rowBytes;
    std::uint8_t* out = level.rgba.data() + static_cast<std::size_t>(y) * levelBytes;
    for (std::size_t x = 0; x < levelBytes; x += 4, top += 8, bottom += 8) {
      for (int c = 0; c < 4; ++c) {
        out[x + c] =
            static_cast<std::uint8_t>((top[c] + top[c + 4] + bottom[c] + bottom[c + 4] + 2) / 4);
      }
    }
  }
}

/// Any size: blocks are two or three wide and high, or one where that side is already 1.
void HalveUnevenly(const Image& above, Image& level) {
  const auto pixel = [&](int x, int y) {
    return above.rgba.data() + (static_cast<std::size_t>(y) * above.width + x) * 4;
  };
  std::vector<Span> columnsOf(static_cast<std::size_t>(level.width));
  for (int x = 0; x < level.width; ++x) columnsOf[x] = Covered(x, above.width, level.width);
  std::uint8_t* out = level.rgba.data();
  for (int y = 0; y < level.height; ++y) {
    const Span rows = Covered(y, above.height, level.height);
    for (const Span& columns : columnsOf) {
      std::array<unsigned, 4> sum{};
      for (int row = rows.first; row < rows.last; ++row) {
        for (int column = columns.first; column < columns.last; ++column) {
          const std::uint8_t* in = pixel(column, row);
          for (int channel = 0; channel < 4; ++channel) sum[channel] += in[channel];
        }
      }
      const unsigned count =
          static_cast<unsigned>((rows.last - rows.first) * (columns.last - columns.first));
      for (int channel = 0; channel < 4; ++channel) {
        *out++ = static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
      }
    }
  }
}

Image Halve(const Image& above) {
  Image level{std::max(1, above.width / 2), std::max(1, above.height / 2)};
  level.rgba.resize(static_cast<std::size_t>(level.width) * level.height * 4);
  if (above.width == 2 * level.width && above.height == 2 * level.height) {
    HalveEvenly(above, level);
  } else {
    HalveUnevenly(above, level);
  }
  return level;
}

/// Blends every channel of `row` with that of the pixel of `below` under it.
void BlendRow(const std::uint8_t* row, const Image& image, const std::uint8_t* rowBelow,
              const Image& below, unsigned weight, std::uint8_t* out) {
  for (int x = 0; x < image.width; ++x) {
    // The pixel of the level below that a point sample inside pixel x lands on.
    const int under = static_cast<int>((2 * x + 1) * static_cast<long long>(below.width) /
                                       (2 * static_cast<long long>(image.width)));
    const std::uint8_t* a = row + static_cast<std::size_t>(x) * 4;
    const std::uint8_t* b = rowBelow + static_cast<std::size_t>(under) * 4;
    for (int c = 0; c < 4; ++c) {
      *out++ = static_cast<std::uint8_t>((a[c] * (256 - weight) + b[c] * weight + 128) >> 8);
    }
  }
}

}  // namespace

float MipLevelAt(float scale) { return std::clamp(std::log2(1.0f / scale), 0.0f, 1.0f); }

Image BlendedWithFirstMip(const Image& image, float level) {
  Image blended{image.width, image.height, image.rgba, {}};
  if (image.rgba.empty()) return blended;
  const Image made = image.mips.empty() ? Halve(image) : Image{};
  const Image& below = image.mips.empty() ? made : image.mips.front();
  const auto weight = static_cast<unsigned>(std::lround(std::clamp(level, 0.0f, 1.0f) * 256));
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    const int under = static_cast<int>((2 * y + 1) * static_cast<long long>(below.height) /
                                       (2 * static_cast<long long>(image.height)));
    BlendRow(image.rgba.data() + y * rowBytes, image,
             below.rgba.data() + static_cast<std::size_t>(under) * below.width * 4, below, weight,
             blended.rgba.data() + y * rowBytes);
  }
  return blended;
}

std::vector<Image> MakeMipChain(const Image& image) {
  std::vector<Image> chain;
  if (image.width < 1 || image.height < 1) return chain;
  // Reserved, so that the level above stays where it is while the next one is added.
  chain.reserve(static_cast<std::size_t>(
                    std::bit_width(static_cast<unsigned>(std::max(image.width, image.height)))) -
                1);
  const Image* above = &image;
  while (above->width > 1 || above->height > 1) {
    chain.push_back(Halve(*above));
    above = &chain.back();
  }
  return chain;
}

}  // namespace platform
