#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/color.h"
#include "platform/image.h"
#include "platform/matrix.h"
#include "platform/result.h"

namespace platform {

enum class BlendFactor { Zero, One, SourceAlpha, InverseSourceAlpha };

struct BlendState {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::Zero;

  bool operator==(const BlendState&) const = default;
};

/// No blending: every pixel but a fully transparent one is written as it is and made opaque. The
/// cheapest way to draw a picture without translucent parts, such as the ground.
inline constexpr BlendState kNoBlend{};
inline constexpr BlendState kAlphaBlend{BlendFactor::SourceAlpha, BlendFactor::InverseSourceAlpha};
/// Ignores alpha (except that 0 is discarded), so glowing art keeps its strength in its colours.
inline constexpr BlendState kAdditiveBlend{BlendFactor::One, BlendFactor::One};
/// Light with a shadow of its own: the picture's alpha first darkens what lies under it, then its
/// colours are added. Where a picture is black and transparent it changes nothing.
inline constexpr BlendState kShadedLightBlend{BlendFactor::One, BlendFactor::InverseSourceAlpha};

/// `None` samples like `Point`; as a mip filter it turns mip-mapping off.
enum class Filter { None, Point, Linear, Anisotropic };

struct SamplerState {
  Filter magnification = Filter::Linear;
  Filter minification = Filter::Linear;
  Filter mip = Filter::Linear;
  int maxAnisotropy = 1;

  bool operator==(const SamplerState&) const = default;
};

struct RenderState {
  BlendState blend;
  SamplerState sampler;
  /// Only clips: sprite coordinates stay those of the whole picture.
  Rect viewport;

  bool operator==(const RenderState&) const = default;
};

struct Sprite {
  Texture texture;
  Rect source;
  Vec3 centre;
  Vec3 position;
  Matrix transform;
  Color color = kWhite;
  /// How many times the source is laid side by side across and down, as one quad: a stretch of
  /// equal map cells costs the rasteriser one quad's edges instead of one for each cell. Without
  /// it the source is drawn once. The quad's coordinates, as `Place` takes them, then run over
  /// the whole stretch.
  std::optional<Vec2> repeat;

  /// Where the point (x, y) of the source rectangle lands on screen; z is its depth.
  Vec3 Place(float x, float y) const {
    return TransformPoint(
        {x - centre.x + position.x, y - centre.y + position.y, position.z - centre.z}, transform);
  }
  float Depth() const { return Place(0, 0).z; }
};

/// What a `GraphicsDevice` draws with. It belongs to one thread at a time, at first its creator.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Clears the back buffer to opaque black and depth 1.
  virtual HResult BeginFrame() = 0;
  virtual void DrawSprites(std::span<const Sprite> sprites, const RenderState& state) = 0;
  virtual void EndFrame() = 0;
  /// Shows the last finished frame, scaled into `destination` of the window with black around it.
  virtual void Present(const Rect& destination) = 0;

  virtual void ReleaseFromThisThread() = 0;
  virtual void AcquireOnThisThread() = 0;

  /// Whether the renderer keeps a copy of the picture of its own, from which it draws it at any
  /// size, so that the picture's pixels are no longer needed.
  virtual bool HoldsCopyOf(const Texture& /*texture*/) const { return false; }

  /// Told of each picture as soon as the renderer has made that copy, on the thread that draws,
  /// so that its owner may let go of the pixels before the rest of the frame is uploaded.
  using UploadListener = std::function<void(const Texture&)>;
  virtual void SetUploadListener(UploadListener /*listener*/) {}
};

}  // namespace platform
