#pragma once

#include <numbers>
#include <optional>

#include "engine/texture_manager.h"
#include "platform/renderer.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

/// The picture that all effects of one class share. Whoever adds those effects loads it when the
/// stage is initialised and releases it with the stage; without it they are invisible.
class EffectPicture {
 public:
  explicit EffectPicture(const char* path) : path_(path) {}

  [[nodiscard]] HResult Load() { return handle_.Load(path_); }
  void Release() { handle_.Release(); }
  const platform::Texture& Get() const { return handle_.Get(); }

 private:
  const char* path_;
  TextureHandle handle_;
};

/// A short-lived sprite that decorates the stage and affects nothing.
class EffectBase {
 public:
  virtual ~EffectBase() = default;

  /// One frame; false once the effect is over.
  virtual bool Update() = 0;
  virtual void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const = 0;

  float X() const { return x_; }
  float Y() const { return y_; }

 protected:
  static constexpr float kHalfTurn = std::numbers::pi_v<float>;
  static constexpr float kFullTurn = 2 * kHalfTurn;
  /// Art faces up, while angle 0 points right.
  static constexpr float kQuarterTurn = kHalfTurn / 2;

  struct Look {
    /// By default the whole picture.
    std::optional<platform::Rect> cell;
    platform::Vec2 pivot;
    float angle = 0;
    float scale = 1;
    platform::BlendState blend = platform::kAdditiveBlend;
    platform::Color color = platform::kWhite;
  };

  EffectBase(float x, float y) : x_(x), y_(y) {}

  /// A random value from 0 up to `limit`.
  static float RandomUpTo(float limit);

  /// Draws at the effect's position, in a batch of its own.
  void DrawPicture(platform::SpriteBatch& sprite, const EffectPicture& picture, const Look& look,
                   const platform::Matrix& view) const;

  float x_;
  float y_;
};

}  // namespace ostrel_game
