#pragma once

#include <string>
#include <string_view>

#include "platform/font.h"
#include "tests/support/headless_game.h"

namespace test_support {

/// A text as a font would draw it: where, aligned how, in what colour and under what transform of
/// the batch.
struct ExpectedText {
  /// UTF-8, or CP932 when `cp932` is set.
  std::string text;
  platform::Rect rect;
  std::uint32_t format = 0;
  platform::Color color = platform::kWhite;
  platform::Matrix transform;
  bool cp932 = false;
};

/// Whether `drawn` holds every glyph of `expected` where a font of `font` puts it, in its colour:
/// the same picture of each character at the same place. Empty when it does, else what was missed.
std::string MissingText(HeadlessGame& game, const DrawnSprites& drawn,
                        const platform::FontDesc& font, const ExpectedText& expected);

}  // namespace test_support
