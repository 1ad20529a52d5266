#include "platform/gl/visible_parts.h"

#include <gtest/gtest.h>

#include "platform/matrix.h"
#include "tests/support/fixtures.h"

namespace platform {
namespace {

using test_support::SolidImage;

/// 64 by 64, clear but for the pixels given.
Texture Dots(std::initializer_list<std::pair<int, int>> dots) {
  Image image = SolidImage(64, 64, 0x00FFFFFF);
  for (const auto& [x, y] : dots) image.rgba[(static_cast<std::size_t>(y) * 64 + x) * 4 + 3] = 1;
  return std::make_shared<Image>(std::move(image));
}

TEST(VisibleParts, AQuadKeepsTheBlocksItsFiltersCanReachAVisiblePixelFrom) {
  VisibleParts parts;
  const Texture dot = Dots({{21, 22}});
  // The dot's block spans 20 to 24; a sample up to the reach away still takes some of it.
  EXPECT_EQ(parts.Of(dot, {0, 0, 64, 64}, 2), (Rect{18, 18, 26, 26}));
  EXPECT_EQ(parts.Of(dot, {0, 0, 64, 64}, 8), (Rect{12, 12, 32, 32}));
  EXPECT_EQ(parts.Of(dot, {20, 0, 64, 64}, 8), (Rect{20, 12, 32, 32})) << "never past the source";
  // A source beside the dot in the picture still samples it along its edge.
  EXPECT_EQ(parts.Of(dot, {25, 0, 64, 64}, 2), (Rect{25, 18, 26, 26}));
  const Rect beyond = parts.Of(dot, {30, 0, 64, 64}, 2);
  EXPECT_TRUE(beyond.left >= beyond.right) << "all it samples is clear";

  const Rect clear = parts.Of(Dots({}), {0, 0, 64, 64}, 4);
  EXPECT_TRUE(clear.left >= clear.right || clear.top >= clear.bottom);
}

TEST(VisibleParts, APictureWithoutItsPixelsIsDrawnWhole) {
  VisibleParts parts;
  auto image = std::make_shared<Image>(Image{64, 64});
  EXPECT_EQ(parts.Of(image, {0, 0, 64, 32}, 2), (Rect{0, 0, 64, 32}));
  // What is seen first stays, as the renderer lets go of the pixels once it has its copy.
  const Texture dot = Dots({{40, 40}});
  EXPECT_EQ(parts.Of(dot, {0, 0, 64, 64}, 2), (Rect{38, 38, 46, 46}));
  std::const_pointer_cast<Image>(dot)->rgba.clear();
  EXPECT_EQ(parts.Of(dot, {0, 0, 64, 32}, 2), (Rect{0, 0, 0, 0}));
}

TEST(VisibleParts, TheReachGrowsWithTheMipLevelsASpriteSamples) {
  EXPECT_EQ(VisibleParts::Reach({}, true), 2);
  EXPECT_EQ(VisibleParts::Reach(MatrixScaling(3, 3, 1), true), 2);
  EXPECT_EQ(VisibleParts::Reach(MatrixScaling(0.6f, 0.6f, 1), true), 4);
  EXPECT_EQ(VisibleParts::Reach(MatrixScaling(0.6f, 0.6f, 1), false), 2) << "level 0 alone";
  EXPECT_EQ(VisibleParts::Reach(MatrixScaling(1, 0.2f, 1), true), 16) << "the smaller side";
  EXPECT_EQ(VisibleParts::Reach(MatrixScaling(0.55f, 0.55f, 1) * MatrixRotationZ(1), true), 4);
}

}  // namespace
}  // namespace platform
