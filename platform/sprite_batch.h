#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics_device.h"

namespace platform {

inline constexpr std::uint32_t kSpriteAlphaBlend = 1u << 0;
inline constexpr std::uint32_t kSpriteSortBackToFront = 1u << 1;
/// How nearly everything in the game begins its batch.
inline constexpr std::uint32_t kSpriteBlendAndSort = kSpriteAlphaBlend | kSpriteSortBackToFront;

/// Queues sprites between `Begin` and `End`. A smaller depth covers a larger one; at equal depth
/// the later sprite wins; fully transparent pixels leave no depth behind. A batch begun without
/// `kSpriteAlphaBlend` draws `kNoBlend`.
class SpriteBatch {
 public:
  /// The device must be owned by a shared pointer; the batch keeps a reference.
  explicit SpriteBatch(GraphicsDevice& device) : device_(device.shared_from_this()) {}

  /// Fails inside a batch that is already begun.
  HResult Begin(std::uint32_t flags);
  /// Applies to the sprites drawn from now on, also in later batches.
  void SetTransform(const Matrix& transform) { transform_ = transform; }
  /// Places the point `centre` of `source` (by default the whole texture) at `position`, then
  /// transforms it. Fails without a texture or outside a batch.
  HResult Draw(const Texture& texture, const std::optional<Rect>& source, const Vec3& centre,
               const Vec3& position, Color color);
  /// As `Draw`, the source laid `repeat.x` times across and `repeat.y` times down; `centre` is a
  /// point of that whole stretch. Fails as `Draw` does, or when a count is not above 0.
  HResult DrawRepeated(const Texture& texture, const Rect& source, const Vec2& repeat,
                       const Vec3& centre, const Vec3& position, Color color);
  /// Draws what is queued with the device's present state.
  void Flush();
  /// Flushes, then gives the device back the blending and filtering that `Begin` found.
  void End();
  /// The device it draws on, whose blending and filters a drawer sets inside its batch.
  GraphicsDevice& Device() const { return *device_; }

 private:
  std::shared_ptr<GraphicsDevice> device_;
  std::optional<RenderState> stateAtBegin_;
  bool sorted_ = false;
  Matrix transform_;
  std::vector<Sprite> queue_;
};

}  // namespace platform
