/*
 * Places menu text by transforming the batch: `Place` sets scale and position, the font draws, and
 * the transform is reset. The two drawing functions differ in the encoding they pass on, and
 * neither begins nor ends the batch.
 */
#include "frontend/menu_text.h"

#include "platform/matrix.h"

namespace ostrel_game {
namespace {

// The rectangle starts at 0, 0 because the translation already carries the position; an offset
// here would be scaled as well.
platform::Rect Place(platform::SpriteBatch& sprite, const TextPlacement& at, platform::Size area) {
  sprite.SetTransform(platform::MatrixScaling(at.scale, at.scale, 1) *
                      platform::MatrixTranslation(at.x, at.y, at.depth));
  return {0, 0, area.width, area.height};
}

}  // namespace

void DrawMenuText(platform::SpriteBatch& sprite, platform::Font& font, std::string_view utf8,
                  const TextPlacement& at, platform::Size area, std::uint32_t format) {
  // `Place` runs while the arguments are evaluated, so the transform is set before the font draws.
  font.DrawText(sprite, utf8, Place(sprite, at, area), format, kMenuTextColor);
  sprite.SetTransform({});
}

void DrawMenuTextCp932(platform::SpriteBatch& sprite, platform::Font& font, std::string_view cp932,
                       const TextPlacement& at, platform::Size area, std::uint32_t format) {
  font.DrawTextCp932(sprite, cp932, Place(sprite, at, area), format, kMenuTextColor);
  sprite.SetTransform({});
}

}  // namespace ostrel_game
