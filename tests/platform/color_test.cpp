#include "platform/color.h"

#include <gtest/gtest.h>

namespace {

// The fades count their opacity past both ends; the colour must not wrap into another.
TEST(WithAlpha, ClampsTheOpacityAndKeepsOnlyTheColourOfItsFirstArgument) {
  struct Case {
    platform::Color rgb;
    std::int32_t alpha;
    platform::Color expected;
  };
  for (const Case& c : {
           Case{platform::kWhite, 128, 0x80FFFFFF},
           Case{platform::kWhite, -20, 0x00FFFFFF},
           Case{platform::kWhite, 300, 0xFFFFFFFF},
           Case{0x12345678, 0, 0x00345678},
           Case{0x00ABCDEF, 255, 0xFFABCDEF},
       }) {
    EXPECT_EQ(platform::WithAlpha(c.rgb, c.alpha), c.expected)
        << std::hex << c.rgb << " " << c.alpha;
  }
}

}  // namespace
