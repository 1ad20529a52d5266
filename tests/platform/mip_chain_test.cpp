#include "platform/mip_chain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "tests/support/fixtures.h"

namespace platform {
namespace {

using test_support::PixelAt;
using test_support::RowImage;
using test_support::SolidImage;

std::vector<Size> SizesOf(const std::vector<Image>& chain) {
  std::vector<Size> sizes;
  for (const Image& level : chain) {
    sizes.push_back({level.width, level.height});
    EXPECT_EQ(level.rgba.size(), static_cast<std::size_t>(level.width) * level.height * 4);
  }
  return sizes;
}

TEST(MipChain, HalvesEachSideDownToOnePixel) {
  const std::pair<Size, std::vector<Size>> cases[] = {
      {{1, 1}, {}},
      {{0, 0}, {}},
      {{2, 1}, {{1, 1}}},
      {{5, 3}, {{2, 1}, {1, 1}}},
      {{1, 4}, {{1, 2}, {1, 1}}},
      {{48, 48}, {{24, 24}, {12, 12}, {6, 6}, {3, 3}, {1, 1}}},
      {{1280, 720},
       {{640, 360},
        {320, 180},
        {160, 90},
        {80, 45},
        {40, 22},
        {20, 11},
        {10, 5},
        {5, 2},
        {2, 1},
        {1, 1}}},
  };
  for (const auto& [size, expected] : cases) {
    EXPECT_EQ(SizesOf(MakeMipChain(SolidImage(size.width, size.height, 0xFF102030))), expected)
        << size.width << "x" << size.height;
  }
}

TEST(MipChain, AveragesTheBlockEachPixelCovers) {
  Image square{2, 2, RowImage({0xFF000000, 0xFFFFFFFF, 0x00FF0000, 0xFF0000FF}).rgba};
  // Alpha is averaged as it is, like the colours.
  EXPECT_EQ(PixelAt(MakeMipChain(square).at(0), 0, 0), 0xBF804080);

  // An odd side's last pixel joins the block before it rather than being dropped.
  const std::vector<Image> odd = MakeMipChain(RowImage({0xFF000000, 0xFF000000, 0xFF0000FF}));
  EXPECT_EQ(PixelAt(odd.at(0), 0, 0), 0xFF000055);

  const std::vector<Image> row =
      MakeMipChain(RowImage({0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000}));
  EXPECT_EQ(PixelAt(row.at(0), 0, 0), 0xFF808080);
  EXPECT_EQ(PixelAt(row.at(0), 1, 0), 0xFF000000);
  EXPECT_EQ(PixelAt(row.at(1), 0, 0), 0xFF404040);
}

TEST(MipChain, TheMipLevelOfAZoomIsItsBinaryLogarithmWithinTheFirstLevel) {
  EXPECT_FLOAT_EQ(MipLevelAt(1), 0);
  EXPECT_FLOAT_EQ(MipLevelAt(0.5f), 1);
  EXPECT_NEAR(MipLevelAt(0.6f), 0.737f, 0.001f);
  EXPECT_FLOAT_EQ(MipLevelAt(2), 0) << "magnified";
  EXPECT_FLOAT_EQ(MipLevelAt(0.25f), 1) << "no further than the first level";
}

TEST(MipChain, ABlendWeighsEachPixelWithThePixelOfTheFirstLevelOverIt) {
  const Image row = RowImage({0xFFFFFFFF, 0xFF000000, 0x00000000, 0x00000000});
  // The first level is 0xFF808080, 0x00000000.
  const Image quarter = BlendedWithFirstMip(row, 0.25f);
  ASSERT_EQ(quarter.width, 4);
  ASSERT_EQ(quarter.height, 1);
  EXPECT_TRUE(quarter.mips.empty());
  EXPECT_EQ(PixelAt(quarter, 0, 0), 0xFFDFDFDF);
  EXPECT_EQ(PixelAt(quarter, 1, 0), 0xFF202020);
  EXPECT_EQ(PixelAt(quarter, 2, 0), 0x00000000);
  EXPECT_EQ(PixelAt(BlendedWithFirstMip(row, 0), 0, 0), 0xFFFFFFFF);
  EXPECT_EQ(PixelAt(BlendedWithFirstMip(row, 1), 0, 0), 0xFF808080);
  EXPECT_EQ(PixelAt(BlendedWithFirstMip(row, 1), 3, 0), 0x00000000);

  // The levels made with the picture are the ones blended in, down both sides.
  Image square{2, 2, RowImage({0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000}).rgba};
  square.mips = {RowImage({0xFFFF0000})};
  EXPECT_EQ(PixelAt(BlendedWithFirstMip(square, 0.5f), 1, 1), 0xFF800000);

  // Along an odd side, under the level's pixel that a sample in the middle of the pixel lands on:
  // the middle of five lies under the second of two, which averages the last three.
  const Image odd = BlendedWithFirstMip(
      RowImage({0xFF000000, 0xFF000000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}), 1);
  EXPECT_EQ(PixelAt(odd, 1, 0), 0xFF000000);
  EXPECT_EQ(PixelAt(odd, 2, 0), 0xFF0000FF);
  EXPECT_TRUE(BlendedWithFirstMip(Image{3, 3}, 0.5f).rgba.empty()) << "pixels let go of";
}

}  // namespace
}  // namespace platform
