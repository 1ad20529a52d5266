/*
 * Draws map chips by cutting 64-pixel squares out of one shared picture and placing them with a
 * world transform followed by the view. Single chips go through one helper, while a rectangle of
 * equal chips becomes one repeated sprite. Both ways of drawing ground use the same overlap, so
 * their outer edges agree; front chips keep their exact size.
 */
#include "stage/field/mapchip.h"

#include "platform/mip_chain.h"
#include "platform/sprite_batch.h"
#include "stage/hud/stage_view.h"

namespace ostrel_game {
namespace {

constexpr std::int32_t kChipSide = 64;
constexpr std::int32_t kChipsPerRow = 10;
constexpr float kGroundDepth = 0.99f;
constexpr float kFrontDepth = 0.065f;
/// A turning view would otherwise show hairlines between neighbouring chips.
constexpr float kGroundOverlap = 1.01f;

// The origin is the middle of the chip, so `world` must scale round 0 and then move to the cell
// centre.
void DrawChip(platform::SpriteBatch& sprite, const platform::Rect& source,
              const platform::Matrix& world, const platform::Matrix& view) {
  sprite.SetTransform(world * view);
  sprite.Draw(ViewMapchip::Picture.Get(), source, {kChipSide / 2.0f, kChipSide / 2.0f, 0}, {},
              platform::kWhite);
}

}  // namespace

const float ViewMapchip::kGroundHalfSide = kChipSide / 2.0f * kGroundOverlap;

platform::Image ViewMapchip::AsDrawn(const platform::Image& picture) {
  return platform::BlendedWithFirstMip(picture, platform::MipLevelAt(kViewScale * kGroundOverlap));
}

// Chips are numbered along the rows: chip 23 has column 3 and row 2, so its square starts at (192,
// 128) and ends at (256, 192).
platform::Rect ViewMapchip::SourceOf(std::int32_t chip) {
  const std::int32_t left = chip % kChipsPerRow * kChipSide;
  const std::int32_t top = chip / kChipsPerRow * kChipSide;
  return {left, top, left + kChipSide, top + kChipSide};
}

void ViewMapchip::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  DrawChip(sprite, Source(),
           platform::MatrixScaling(kGroundOverlap, kGroundOverlap, 1) *
               platform::MatrixTranslation(x_, y_, kGroundDepth),
           view);
}

// `rect` needs at least one column and one row, since its size is a divisor here. With column 2
// and 3 columns, `across` is 192 and the centre lies at 128 + 96 = 224. The overlap of 0.64 is
// added once for the whole width, so the left edge falls at 224 - 96.32 = 127.68, just where a
// single chip in column 2 would put it.
void ViewMapchip::DrawRect(platform::SpriteBatch& sprite, const platform::Matrix& view,
                           const GroundRect& rect) {
  const auto across = static_cast<float>(rect.columns * kChipSide);
  const auto down = static_cast<float>(rect.rows * kChipSide);
  const float overlap = 2 * kGroundHalfSide - kChipSide;
  const platform::Matrix world =
      platform::MatrixScaling((across + overlap) / across, (down + overlap) / down, 1) *
      platform::MatrixTranslation(static_cast<float>(rect.column * kChipSide) + across / 2,
                                  static_cast<float>(rect.row * kChipSide) + down / 2,
                                  kGroundDepth);
  sprite.SetTransform(world * view);
  sprite.DrawRepeated(Picture.Get(), SourceOf(rect.chip),
                      {static_cast<float>(rect.columns), static_cast<float>(rect.rows)},
                      {across / 2, down / 2, 0}, {}, platform::kWhite);
}

void FrontViewMapchip::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  DrawChip(sprite, Source(), platform::MatrixTranslation(x_, y_, kFrontDepth), view);
}

}  // namespace ostrel_game
