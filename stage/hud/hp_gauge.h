#pragma once

#include "engine/texture_manager.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/result.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

class CharacterBase;

/// A player's hit points as an upright bar in a frame with the character's face, with the
/// numbers beside it. A red bar lags behind the hit points as they fall, to show the hit.
class HPGauge {
 public:
  /// The bars are as tall as this and empty from the top down.
  static constexpr int kBarHeight = 280;
  static constexpr int kBarWidth = 20;

  /// `position` is the top-left corner of the frame. The character outlives the gauge.
  HPGauge(const CharacterBase& character, const platform::Vec2& position);

  /// The frame, the back and the two bars; E_FAIL at the first that cannot be loaded.
  [[nodiscard]] HResult LoadResources();
  /// Also moves the red bar a step towards the hit points, so it is drawn once a frame.
  void Draw(platform::SpriteBatch& sprite);

  /// How high the red bar stands, from 0 to 1.
  float LagRatio() const { return lagRatio_; }
  const platform::Vec3& FramePosition() const { return framePosition_; }
  const platform::Vec3& BarPosition() const { return barPosition_; }

 private:
  platform::Vec3 framePosition_;
  platform::Vec3 barPosition_;
  platform::Vec2 textPosition_;
  TextureHandle frame_;
  TextureHandle back_;
  TextureHandle bar_;
  TextureHandle redBar_;
  platform::Font font_;
  const CharacterBase* character_;
  float lagRatio_ = 1.0f;
};

/// Hit points over the shared maximum, from 0 to 1; 0 while the maximum is 0.
float HitPointRatio(const CharacterBase& character);

}  // namespace ostrel_game
