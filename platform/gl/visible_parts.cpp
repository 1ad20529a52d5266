#include "platform/gl/visible_parts.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {
namespace {

constexpr int kBlock = 4;
/// Enough for what `Of` is asked in a frame: the sources of a picture's sprites, at few reaches.
constexpr std::size_t kMostFound = 4096;

std::uint64_t KeyOf(const Rect& source, int reach) {
  const auto part = [](std::int32_t value, int shift) {
    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)) << shift;
  };
  return part(source.left, 0) | part(source.top, 14) | part(source.right, 28) |
         part(source.bottom, 42) | part(std::bit_width(static_cast<unsigned>(reach)), 56);
}

bool IsInside(const Rect& source, const Image& image) {
  return source.left >= 0 && source.top >= 0 && source.right <= image.width &&
         source.bottom <= image.height && source.left < source.right && source.top < source.bottom;
}

}  // namespace

int VisibleParts::Reach(const Matrix& transform, bool mips) {
  const auto& m = transform.m;
  const float smallest = std::min(std::hypot(m[0][0], m[0][1]), std::hypot(m[1][0], m[1][1]));
  int level = 0;
  if (mips && smallest < 1) {
    level = smallest > 0 ? static_cast<int>(std::ceil(std::log2(1 / smallest))) : 15;
  }
  // A bilinear sample of a level of 2^L pixels reaches a pixel and a half of its own; anisotropic
  // filtering, which samples a finer level, spreads its samples along the longer side by at most
  // half the pixel's footprint, itself at most 2^L.
  return 2 << std::min(level, 12);
}

Rect VisibleParts::Of(const Texture& texture, const Rect& source, int reach) {
  // Only what the pixels of a known picture say can narrow a sprite down.
  if (!IsInside(source, *texture)) return source;
  Picture& picture = PictureOf(texture);
  if (picture.visible.empty()) return source;
  const std::uint64_t key = KeyOf(source, reach);
  if (const auto found = picture.found.find(key); found != picture.found.end()) {
    return found->second;
  }
  if (picture.found.size() >= kMostFound) picture.found.clear();
  return picture.found[key] = Find(picture, *texture, source, reach);
}

void VisibleParts::DropUnused() {
  std::erase_if(pictures_, [](const auto& entry) { return entry.first.expired(); });
  lastTexture_.reset();
  last_ = nullptr;
}

VisibleParts::Picture VisibleParts::Survey(const Image& image) {
  Picture picture;
  if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return picture;
  }
  picture.columns = (image.width + kBlock - 1) / kBlock;
  picture.rows = (image.height + kBlock - 1) / kBlock;
  picture.visible.assign(static_cast<std::size_t>(picture.columns) * picture.rows, false);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* alpha =
        image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4 + 3;
    const std::size_t row = static_cast<std::size_t>(y / kBlock) * picture.columns;
    for (int x = 0; x < image.width; ++x, alpha += 4) {
      if (*alpha != 0) picture.visible[row + x / kBlock] = true;
    }
  }
  return picture;
}

Rect VisibleParts::Find(const Picture& picture, const Image& image, const Rect& source, int reach) {
  // Pixels within reach of the source may be sampled by its edges: a neighbour in the picture.
  const Rect near{std::max(source.left - reach, 0), std::max(source.top - reach, 0),
                  std::min(source.right + reach, image.width),
                  std::min(source.bottom + reach, image.height)};
  Rect blocks{picture.columns, picture.rows, -1, -1};
  for (int row = near.top / kBlock; row <= (near.bottom - 1) / kBlock; ++row) {
    for (int column = near.left / kBlock; column <= (near.right - 1) / kBlock; ++column) {
      if (!picture.visible[static_cast<std::size_t>(row) * picture.columns + column]) continue;
      blocks = {std::min(blocks.left, column), std::min(blocks.top, row),
                std::max(blocks.right, column), std::max(blocks.bottom, row)};
    }
  }
  if (blocks.right < 0) return {source.left, source.top, source.left, source.top};
  // Where a sample of the source can still reach a visible pixel.
  return {std::max(source.left, blocks.left * kBlock - reach),
          std::max(source.top, blocks.top * kBlock - reach),
          std::min(source.right, (blocks.right + 1) * kBlock + reach),
          std::min(source.bottom, (blocks.bottom + 1) * kBlock + reach)};
}

VisibleParts::Picture& VisibleParts::PictureOf(const Texture& texture) {
  const bool same =
      last_ && !lastTexture_.owner_before(texture) && !texture.owner_before(lastTexture_);
  if (same) return *last_;
  auto found = pictures_.find(texture);
  if (found == pictures_.end()) found = pictures_.emplace(texture, Survey(*texture)).first;
  lastTexture_ = texture;
  last_ = &found->second;
  return *last_;
}

}  // namespace platform
