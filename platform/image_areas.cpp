#include "platform/image_areas.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

constexpr std::uint8_t kFullAlpha = 255;

bool HasPixels(const Image& image) {
  return image.width > 0 && image.height > 0 &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

std::uint8_t AlphaAt(const Image& image, int x, int y) {
  return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

bool AnyVisible(const Image& image, const Rect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (AlphaAt(image, x, y) != 0) return true;
    }
  }
  return false;
}

/// The runs of visible tiles along one row of tiles, as pixel columns [left, right).
std::vector<std::pair<int, int>> VisibleRuns(const Image& image, int top, int bottom, int tile) {
  std::vector<std::pair<int, int>> runs;
  for (int left = 0; left < image.width; left += tile) {
    const int right = std::min(left + tile, image.width);
    if (!AnyVisible(image, {left, top, right, bottom})) continue;
    if (!runs.empty() && runs.back().second == left) {
      runs.back().second = right;
    } else {
      runs.emplace_back(left, right);
    }
  }
  return runs;
}

}  // namespace

bool IsOpaqueArea(const Image& image, const Rect& area) {
  if (!HasPixels(image) || area.left < 0 || area.top < 0 || area.right > image.width ||
      area.bottom > image.height) {
    return false;
  }
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (AlphaAt(image, x, y) != kFullAlpha) return false;
    }
  }
  return true;
}

std::vector<Rect> VisibleAreas(const Image& image, int tile) {
  if (!HasPixels(image) || tile <= 0) return {Rect{0, 0, image.width, image.height}};
  std::vector<Rect> done;
  // Rectangles still growing downwards: each run of the row above that the next row repeats.
  std::vector<Rect> open;
  for (int top = 0; top < image.height; top += tile) {
    const int bottom = std::min(top + tile, image.height);
    std::vector<Rect> next;
    for (const auto& [left, right] : VisibleRuns(image, top, bottom, tile)) {
      // Clang does not capture structured bindings themselves.
      const auto same = std::find_if(
          open.begin(), open.end(),
          [l = left, r = right](const Rect& run) { return run.left == l && run.right == r; });
      if (same != open.end()) {
        next.push_back({left, same->top, right, bottom});
        open.erase(same);
      } else {
        next.push_back({left, top, right, bottom});
      }
    }
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  std::sort(done.begin(), done.end(), [](const Rect& a, const Rect& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
  });
  return done;
}

}  // namespace platform
