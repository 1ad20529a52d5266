#pragma once

#include <cstdint>
#include <string_view>

#include "platform/font.h"

namespace ostrel_game {

/// Where a text of the menus goes: its top-left corner, its depth and its size against the font.
struct TextPlacement {
  float x = 0;
  float y = 0;
  float depth = 0;
  float scale = 1;
};

inline constexpr platform::Color kMenuTextColor = 0xFF000000;

/// Draws in black, laid out in `area` of the font's own pixels, before scaling. The batch's
/// transform is the identity afterwards.
void DrawMenuText(platform::SpriteBatch& sprite, platform::Font& font, std::string_view utf8,
                  const TextPlacement& at, platform::Size area, std::uint32_t format);
/// The same for texts from the tuning file.
void DrawMenuTextCp932(platform::SpriteBatch& sprite, platform::Font& font, std::string_view cp932,
                       const TextPlacement& at, platform::Size area, std::uint32_t format);

}  // namespace ostrel_game
