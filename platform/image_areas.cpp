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

/// Whether `test` holds for the alpha of every pixel of `area`. These scans cover whole pictures at
/// every stage start, so they read each row through a pointer rather than by checked index.
template <class Test>
bool EveryAlpha(const Image& image, const Rect& area, Test test) {
  const std::size_t rowBytes = static_cast<std::size_t>(std::max(area.right - area.left, 0)) * 4;
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint8_t* const row =
        image.rgba.data() + (static_cast<std::size_t>(y) * image.width + area.left) * 4;
    for (std::size_t alpha = 3; alpha < rowBytes; alpha += 4) {
      if (!test(row[alpha])) return false;
    }
  }
  return true;
}

bool AnyVisible(const Image& image, const Rect& area) {
  return !EveryAlpha(image, area, [](std::uint8_t alpha) { return alpha == 0; });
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
  return EveryAlpha(image, area, [](std::uint8_t alpha) { return alpha == kFullAlpha; });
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
