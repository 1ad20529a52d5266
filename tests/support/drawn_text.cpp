/*
 * Finds the glyphs of a text that are absent from a recorded draw. The expected text is drawn
 * again with a font made here into a recording of its own, and each resulting sprite is looked for
 * among the drawn ones by colour, source, place and pixels.
 */
#include "tests/support/drawn_text.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/globals.h"

namespace test_support {
namespace {

// Comparing where (0, 0) and (1, 1) land catches a wrong scale as well as a wrong position.
bool SameGlyph(const platform::Sprite& drawn, const platform::Sprite& expected) {
  if (!drawn.texture || !expected.texture) return false;
  if (drawn.color != expected.color || drawn.source != expected.source) return false;
  const platform::Vec3 at = drawn.Place(0, 0);
  const platform::Vec3 wanted = expected.Place(0, 0);
  const platform::Vec3 far = drawn.Place(1, 1);
  const platform::Vec3 wantedFar = expected.Place(1, 1);
  const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
  // Depth decides what covers what, in steps of 1/65535.
  if (!near(at.x, wanted.x) || !near(at.y, wanted.y) || std::abs(at.z - wanted.z) > 1e-6f ||
      !near(far.x, wantedFar.x) || !near(far.y, wantedFar.y)) {
    return false;
  }
  // A font made for the check can hold its glyphs in textures of its own, so different pointers
  // still match when size and pixels agree.
  return drawn.texture == expected.texture || (drawn.texture->width == expected.texture->width &&
                                               drawn.texture->height == expected.texture->height &&
                                               drawn.texture->rgba == expected.texture->rgba);
}

}  // namespace

std::string MissingText(HeadlessGame& game, const DrawnSprites& drawn,
                        const platform::FontDesc& desc, const ExpectedText& expected) {
  platform::Font font(desc);
  const DrawnSprites glyphs = game.Record([&] {
    platform::SpriteBatch& batch = *ostrel_game::MainSprite;
    batch.Begin(platform::kSpriteAlphaBlend);
    batch.SetTransform(expected.transform);
    if (expected.cp932) {
      font.DrawTextCp932(batch, expected.text, expected.rect, expected.format, expected.color);
    } else {
      font.DrawText(batch, expected.text, expected.rect, expected.format, expected.color);
    }
    batch.End();
    // The batch is the game's own and outlives this call; a transform left on it would carry over
    // to later draws.
    batch.SetTransform({});
  });
  // Without this, a text that yields no glyphs would count as found, with nothing compared.
  if (glyphs.empty()) return "the font draws nothing for \"" + expected.text + "\"";
  std::ostringstream missing;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // A match does not use a sprite up, and extra sprites are ignored: this shows that the text is
    // there, not that it was drawn once or alone.
    const bool found = std::ranges::any_of(
        drawn, [&](const platform::Sprite& sprite) { return SameGlyph(sprite, glyphs[i]); });
    if (found) continue;
    const platform::Vec3 at = glyphs[i].Place(0, 0);
    missing << "glyph " << i << " of \"" << expected.text << "\" (at " << at.x << ", " << at.y
            << ", depth " << at.z << ") is not drawn there; ";
  }
  return missing.str();
}

}  // namespace test_support
