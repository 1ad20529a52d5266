#pragma once

#include <cstdint>

#include "engine/texture_manager.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/field/ground_rects.h"

namespace ostrel_game {

/// Anything that stands on one map cell; x and y are the cell centre in pixels.
class MapchipBase {
 public:
  MapchipBase(float x, float y) : x_(x), y_(y) {}
  virtual ~MapchipBase() = default;

  float X() const { return x_; }
  float Y() const { return y_; }

 protected:
  float x_;
  float y_;
};

/// A ground chip: one 64-pixel cell of the chip picture, under everything else.
class ViewMapchip : public MapchipBase {
 public:
  /// Ten chips a row, as drawn (`AsDrawn`); shared by every chip, loaded and released by the field
  /// map under this name.
  static inline TextureHandle Picture;
  static constexpr char kPictureName[] = "data/texture/mapchips.png, as the views draw it";

  /// The chip picture of the packs (with its mip levels) as the views sample it point by point at
  /// their zoom, the ground 1% larger: blended with its first mip level
  /// (`platform::BlendedWithFirstMip`), so that it is drawn without levels, one sample a pixel
  /// instead of two. The front chips, drawn at the zoom alone, would weigh the level 0.014 more:
  /// at most four steps of colour where a pixel differs most from the level.
  static platform::Image AsDrawn(const platform::Image& picture);

  /// A ground chip is drawn a little larger than its cell, so that a turned view shows no seams
  /// between neighbours: this far from its centre to each side.
  static const float kGroundHalfSide;

  ViewMapchip(float x, float y, std::int32_t chip) : MapchipBase(x, y), chip_(chip) {}

  /// Where chip `chip` lies in the chip picture.
  static platform::Rect SourceOf(std::int32_t chip);

  /// Inside a begun batch of `sprite`.
  virtual void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const;
  /// The cells of `rect` as one repeated sprite, as large as their chips drawn one by one would
  /// reach: the same overlap at its edges, none inside it. Inside a begun batch of `sprite`.
  static void DrawRect(platform::SpriteBatch& sprite, const platform::Matrix& view,
                       const GroundRect& rect);
  /// Whether the chip draws any ground at all.
  virtual bool HasGround() const { return true; }

  std::int32_t Chip() const { return chip_; }

 protected:
  platform::Rect Source() const { return SourceOf(chip_); }

  std::int32_t chip_;
};

/// The ground of a cell whose only chip lies in the front layer.
class EmptyViewMapchip final : public ViewMapchip {
 public:
  EmptyViewMapchip(float x, float y) : ViewMapchip(x, y, 0) {}

  void Draw(platform::SpriteBatch&, const platform::Matrix&) const override {}
  bool HasGround() const override { return false; }
};

/// A chip over the characters and bullets, such as a roof or a tree crown.
class FrontViewMapchip final : public ViewMapchip {
 public:
  using ViewMapchip::ViewMapchip;

  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;
};

}  // namespace ostrel_game
