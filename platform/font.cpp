/*
 * Lays out and draws text glyph by glyph. Both public draw calls decode to UTF-32 and meet in
 * `Draw`, which filters the text, breaks it into lines, aligns the block and then each line, and
 * hands the visible parts of the glyphs to the batch. Measuring and drawing take their advances
 * from the same glyph cache, so line widths agree with what is drawn.
 */
#include "platform/font.h"

#include <algorithm>

#include "platform/encoding.h"
#include "platform/text_layout.h"

namespace platform {
namespace {

constexpr int kBoldWeight = 600;

std::string FamilyOf(const std::string& face) {
  if (face == "MS UI Gothic") return "IPAPGothic";
  if (face == "MS Gothic") return "IPAGothic";
  return face;
}

// Centring wins over the end. An extent of 30 between 0 and 100 starts at 35 when centred and at
// 70 when at the end; a centred extent that is too long sticks out on both sides.
int Align(int start, int end, int extent, bool centred, bool atEnd) {
  if (centred) return start + (end - start - extent) / 2;
  return atEnd ? end - extent : start;
}

void DrawGlyph(SpriteBatch& batch, const Glyph& glyph, int cellX, int cellY, const Rect* clip,
               Color color) {
  if (!glyph.texture) return;
  const int x = cellX + glyph.left;
  const int y = cellY + glyph.top;
  Rect source{0, 0, glyph.texture->width, glyph.texture->height};
  if (clip) {
    // `source` is in the glyph's own pixels. With x = 8 and a clip that starts at 10, the first 2
    // columns are cut and the sprite is drawn at 8 + 2 = 10.
    source = {std::max(0, clip->left - x), std::max(0, clip->top - y),
              std::min(source.right, clip->right - x), std::min(source.bottom, clip->bottom - y)};
    if (source.Width() <= 0 || source.Height() <= 0) return;
  }
  const Vec3 position{static_cast<float>(x + source.left), static_cast<float>(y + source.top), 0};
  batch.Draw(glyph.texture, source, {}, position, color);
}

}  // namespace

Font::Font(const FontDesc& desc)
    : height_(desc.height), glyphs_(FamilyOf(desc.face), desc.height, desc.weight >= kBoldWeight) {}

int Font::DrawText(SpriteBatch& batch, std::string_view utf8, const Rect& rect,
                   std::uint32_t format, Color color) {
  return Draw(batch, DecodeUtf8(utf8), rect, format, color);
}

int Font::DrawTextCp932(SpriteBatch& batch, std::string_view cp932, const Rect& rect,
                        std::uint32_t format, Color color) {
  return Draw(batch, DecodeCp932(cp932), rect, format, color);
}

int Font::Draw(SpriteBatch& batch, std::u32string text, const Rect& rect, std::uint32_t format,
               Color color) {
  const auto has = [format](std::uint32_t flag) { return (format & flag) != 0; };
  // Line feeds are dropped only in single-line mode; the other characters below the space, tabs
  // and carriage returns among them, always are.
  std::erase_if(text, [&](char32_t c) { return c == U'\n' ? has(DT_SINGLELINE) : c < U' '; });
  const bool wraps = has(DT_WORDBREAK) && !has(DT_SINGLELINE);
  const auto lines = BreakLines(text, wraps ? std::optional(rect.Width()) : std::nullopt,
                                [this](char32_t c) { return glyphs_.Get(c).advance; });

  const Rect* clip = has(DT_NOCLIP) ? nullptr : &rect;
  const int textHeight = static_cast<int>(lines.size()) * height_;
  int y = Align(rect.top, rect.bottom, textHeight, has(DT_VCENTER), has(DT_BOTTOM));
  for (const std::u32string& line : lines) {
    int x = Align(rect.left, rect.right, WidthOf(line), has(DT_CENTER), has(DT_RIGHT));
    for (const char32_t character : line) {
      const Glyph& glyph = glyphs_.Get(character);
      DrawGlyph(batch, glyph, x, y, clip, color);
      x += glyph.advance;
    }
    y += height_;
  }
  return textHeight;
}

int Font::WidthOf(std::u32string_view line) {
  int width = 0;
  for (const char32_t character : line) width += glyphs_.Get(character).advance;
  return width;
}

}  // namespace platform
