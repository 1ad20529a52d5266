#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/glyph_cache.h"
#include "platform/sprite_batch.h"

namespace platform {

inline constexpr std::uint32_t DT_LEFT = 0;
inline constexpr std::uint32_t DT_TOP = 0;
inline constexpr std::uint32_t DT_CENTER = 1u << 0;
inline constexpr std::uint32_t DT_RIGHT = 1u << 1;
inline constexpr std::uint32_t DT_VCENTER = 1u << 2;
inline constexpr std::uint32_t DT_BOTTOM = 1u << 3;
inline constexpr std::uint32_t DT_WORDBREAK = 1u << 4;
inline constexpr std::uint32_t DT_SINGLELINE = 1u << 5;
inline constexpr std::uint32_t DT_NOCLIP = 1u << 8;

struct FontDesc {
  /// Of a character's cell, which is also the distance between lines.
  int height = 0;
  /// 400 is regular; 600 and above is bold.
  int weight = 400;
  /// "MS UI Gothic" (proportional) or "MS Gothic" (fixed pitch), drawn with their IPA equivalents.
  std::string face;
};

/// Draws text as sprites of a begun batch, with that batch's transform, depth and blending.
class Font {
 public:
  explicit Font(const FontDesc& desc);

  /// Lays the text out in `rect` by the `DT_*` flags of `format` and returns its height.
  int DrawText(SpriteBatch& batch, std::string_view utf8, const Rect& rect, std::uint32_t format,
               Color color);
  /// The same for texts from data files.
  int DrawTextCp932(SpriteBatch& batch, std::string_view cp932, const Rect& rect,
                    std::uint32_t format, Color color);

 private:
  int Draw(SpriteBatch& batch, std::u32string text, const Rect& rect, std::uint32_t format,
           Color color);
  int WidthOf(std::u32string_view line);

  int height_;
  GlyphCache glyphs_;
};

}  // namespace platform
