/*
 * Plays a strip of square cells from left to right, one cell an update, while the picture may also
 * spin. The constructors fix each effect's sheet, pivot and scale.
 */
#include "actors/effects/sheet_effects.h"

namespace ostrel_game {

bool SheetEffect::Update() {
  angle_ += spin_;
  // With 16 cells the frames run from 0 to 15; the sixteenth update returns false, before a cell
  // beyond the strip is drawn.
  return ++frame_ < sheet_.cellCount;
}

void SheetEffect::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  const int side = sheet_.cellSide;
  const platform::Rect cell{frame_ * side, 0, (frame_ + 1) * side, side};
  DrawPicture(sprite, sheet_.picture, {cell, sheet_.pivot, angle_, scale_, sheet_.blend}, view);
}

Explosion2::Explosion2(float x, float y, float scale)
    : SheetEffect(x, y, {Picture, 16, 128, {64, 64}, platform::kAlphaBlend}, scale,
                  RandomUpTo(kFullTurn)) {}

Smoke3::Smoke3(float x, float y, float angle)
    : SheetEffect(x, y, {Picture, 13, 100, {50, 60}}, 1.75f, angle) {}

Flash1::Flash1(float x, float y, float spin, float angle)
    : SheetEffect(x, y, {Picture, 10, 128, {64, 64}}, 5, angle + kQuarterTurn, spin) {}

Flash2::Flash2(float x, float y, float spin, float angle)
    : SheetEffect(x, y, {Picture, 10, 128, {64, 64}}, 5, angle + kQuarterTurn, spin) {}

// The pivot is on the cell's bottom edge, so the flash reaches forward from its position along
// `angle`.
Shot1::Shot1(float x, float y, float angle)
    : SheetEffect(x, y, {Picture, 14, 96, {45, 96}}, 2, angle + kQuarterTurn) {}

}  // namespace ostrel_game
