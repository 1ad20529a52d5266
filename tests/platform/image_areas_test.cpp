/*
 * Checks what is learnt from a picture's alpha: whether an area is wholly opaque, and which
 * rectangles of tiles cover its visible pixels. The pictures are built pixel by pixel, with
 * rectangles whose right and bottom sides are exclusive.
 */
#include "platform/image_areas.h"

#include <gmock/gmock.h>

#include "tests/support/fixtures.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using namespace test_support;

constexpr Color kClear = 0x00FFFFFF;
// An alpha of 1 is the least that can show, so a threshold any higher would fail the tests below.
constexpr Color kFaint = 0x01102030;

/// A clear picture with the given pixels set to `color`.
Image WithPixels(int width, int height, std::initializer_list<std::pair<int, int>> pixels,
                 Color color = kFaint) {
  Image image = SolidImage(width, height, kClear);
  for (const auto& [x, y] : pixels) {
    // A Color holds alpha in its top byte, but the picture stores red, green, blue, alpha:
    // 0x01102030 becomes 10 20 30 01.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    image.rgba[at] = static_cast<std::uint8_t>(color >> 16);
    image.rgba[at + 1] = static_cast<std::uint8_t>(color >> 8);
    image.rgba[at + 2] = static_cast<std::uint8_t>(color);
    image.rgba[at + 3] = static_cast<std::uint8_t>(color >> 24);
  }
  return image;
}

TEST(ImageAreasTest, AnAreaIsOpaqueOnlyWhenEveryPixelIs) {
  const Image image = WithPixels(8, 4, {{5, 2}}, 0xFEFFFFFF);
  Image solid = SolidImage(8, 4, 0xFF000000);
  EXPECT_TRUE(IsOpaqueArea(solid, {0, 0, 8, 4}));
  // Only the alpha of the pixel at column 5, row 2 changes; the areas ending at 5 and starting at
  // 6 pass on either side of it.
  solid.rgba[(2 * 8 + 5) * 4 + 3] = 0xFE;
  EXPECT_FALSE(IsOpaqueArea(solid, {4, 0, 8, 4}));
  EXPECT_TRUE(IsOpaqueArea(solid, {0, 0, 5, 4}));
  EXPECT_TRUE(IsOpaqueArea(solid, {6, 0, 8, 4}));
  // Outside the picture, or without its pixels, nothing is known to be opaque.
  EXPECT_FALSE(IsOpaqueArea(SolidImage(8, 4, 0xFF000000), {0, 0, 9, 4}));
  EXPECT_FALSE(IsOpaqueArea(SolidImage(8, 4, 0xFF000000), {-1, 0, 8, 4}));
  EXPECT_FALSE(IsOpaqueArea(Image{8, 4}, {0, 0, 8, 4}));
  EXPECT_FALSE(IsOpaqueArea(image, {0, 0, 8, 4}));
}

TEST(ImageAreasTest, VisibleAreasCoverEveryVisiblePixelWithTilesMergedAcrossAndDown) {
  struct Case {
    const char* name;
    Image image;
    std::vector<Rect> areas;
  };
  // With tiles of 4, the frame fills all three tiles of its top row, which merge into one area 12
  // wide. Below, the left tile is visible in two rows and reaches down to 12, the right one in a
  // single row and stops at 8.
  const Case cases[] = {
      {"all clear", WithPixels(8, 8, {}), {}},
      {"one faint pixel takes its tile", WithPixels(8, 8, {{5, 1}}), {{4, 0, 8, 4}}},
      {"a frame: its top row whole, its sides down from there as far as each reaches",
       WithPixels(12, 12, {{0, 0}, {5, 0}, {11, 0}, {0, 5}, {11, 6}, {3, 11}}),
       {{0, 0, 12, 4}, {0, 4, 4, 12}, {8, 4, 12, 8}}},
      {"side by side in one row, apart in another",
       WithPixels(8, 8, {{1, 1}, {5, 1}, {1, 5}}),
       {{0, 0, 8, 4}, {0, 4, 4, 8}}},
      {"a partial last tile stays inside the picture", WithPixels(6, 5, {{5, 4}}), {{4, 4, 6, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VisibleAreas(c.image, 4), c.areas);
  }
  // Without pixels the whole picture counts as visible, just as it never counts as opaque: the
  // unknown must not be skipped.
  EXPECT_THAT(VisibleAreas(Image{8, 4}, 4), ElementsAre(Rect{0, 0, 8, 4}));
}

}  // namespace
}  // namespace platform
