/*
 * Checks the way from encoded bytes to placed glyphs: decoding CP932, breaking text into lines,
 * then aligning and clipping it in a rectangle. The drawing tests look at the sprites a headless
 * game records, not at pixels, and reduce them to one box around all glyphs.
 */
#include "platform/font.h"

#include <gmock/gmock.h>

#include "platform/encoding.h"
#include "platform/text_layout.h"
#include "tests/support/headless_game.h"

namespace platform {
namespace {

TEST(Encoding, DecodesCp932AndDropsWhatIsBroken) {
  // A pair cut off after its first byte, or a byte that begins no character, is lost by itself;
  // the characters around it stay.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"\x8F\x49\x97\xB9", U"終了"},
      {"\\~\x81\x60\x87\x40\xCA", U"\\~～①ﾊ"},  // Where plain Shift-JIS would differ or fail.
      {"\x8F\x49\x97", U"終"},
      {"a\xFF"
       "b",
       U"ab"},
      {"", U""},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeCp932(bytes), text);
}

TEST(TextLayout, BreaksLines) {
  struct Case {
    std::u32string_view text;
    std::optional<int> width;
    std::vector<std::u32string> lines;
  };
  // Widths count columns, two for each kana. A space at a break disappears, a closing mark may not
  // begin a line and so takes the character before it along, and an opening bracket may not end
  // one. A word is split only when it exceeds a whole line, and even a width of 0 places one
  // character per line.
  const Case cases[] = {
      {U"ab\n\ncd", std::nullopt, {U"ab", U"", U"cd"}},
      {U"あいうえお", 4, {U"あい", U"うえ", U"お"}},
      {U"one two three", 7, {U"one two", U"three"}},
      {U"あいう。え", 6, {U"あい", U"う。え"}},
      {U"あい「う」", 6, {U"あい", U"「う」"}},
      {U"あ1234", 5, {U"あ", U"1234"}},
      {U"abcde", 2, {U"ab", U"cd", U"e"}},
      {U"あい", 0, {U"あ", U"い"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BreakLines(c.text, c.width, [](char32_t ch) { return ch < 0x80 ? 1 : 2; }), c.lines);
  }
}

class FontTest : public ::testing::Test, protected test_support::HeadlessGame {
 protected:
  /// The box around every glyph drawn.
  Rect Bounds(const std::function<void()>& drawText) {
    // The box starts inside out, so the first glyph sets all four sides; if nothing is drawn it
    // stays that way and matches no expected cells.
    Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& glyph : Record([&] {
           batch.Begin(kSpriteBlendAndSort);
           drawText();
           batch.End();
         })) {
      const int x = static_cast<int>(glyph.position.x);
      const int y = static_cast<int>(glyph.position.y);
      box = {std::min(box.left, x), std::min(box.top, y),
             std::max(box.right, x + glyph.source.Width()),
             std::max(box.bottom, y + glyph.source.Height())};
    }
    return box;
  }

  SpriteBatch batch{*device};
  // Fixed pitch: every kanji fills a square of 40.
  Font font{{40, 400, "MS Gothic"}};
};

TEST_F(FontTest, AlignsWrapsAndClipsByCellHeight) {
  struct Case {
    const char* name;
    std::string_view text;
    Rect rect;
    std::uint32_t format;
    Rect cells;
  };
  // Two cells measure 80 by 40, so at the bottom right they start at 400 - 80 = 320 and 250 - 40 =
  // 210. A single line ignores the newline, and a width of 100 holds two cells, which spreads five
  // over three lines.
  const Case cases[] = {
      {"top left", "國國\r", {100, 50, 400, 250}, DT_LEFT, {100, 50, 180, 90}},
      {"bottom right", "國國", {100, 50, 400, 250}, DT_RIGHT | DT_BOTTOM, {320, 210, 400, 250}},
      {"centred",
       "國\n國",
       {100, 50, 400, 250},
       DT_CENTER | DT_VCENTER | DT_SINGLELINE,
       {210, 130, 290, 170}},
      {"wrapped", "國國國國國", {0, 0, 100, 200}, DT_WORDBREAK, {0, 0, 80, 120}},
      {"clipped", "國國國", {0, 0, 60, 20}, DT_LEFT, {0, 0, 60, 20}},
      {"unclipped", "國國國", {0, 0, 0, 0}, DT_NOCLIP, {0, 0, 120, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect ink = Bounds([&] { font.DrawText(batch, c.text, c.rect, c.format, kWhite); });
    for (const auto side : {&Rect::left, &Rect::top, &Rect::right, &Rect::bottom}) {
      EXPECT_NEAR(ink.*side, c.cells.*side, 3);
    }
    EXPECT_EQ(ink, Bounds([&] {
                font.DrawTextCp932(batch, Utf8ToCp932(c.text), c.rect, c.format, kWhite);
              }));
  }
}

}  // namespace
}  // namespace platform
