#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gl/visible_parts.h"
#include "platform/renderer.h"

namespace platform {

/// Where a repeated sprite's source lies in its texture, in texture coordinates.
struct TextureRect {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
};

struct Vertex {
  Vec3 position;
  /// In texture coordinates; for a repeated sprite, in copies of its source from its corner.
  Vec2 texel;
  Color color;
  /// Only for a repeated sprite: where its source lies in the texture.
  TextureRect source;
};

/// The triangles of one frame. Consecutive sprites of one texture and state share a draw call even
/// across batches, since every bullet and effect is a batch of its own.
class DrawList {
 public:
  struct Call {
    Texture texture;
    RenderState state;
    int firstVertex = 0;
    int vertexCount = 0;
    /// Some sprite of the call is drawn smaller than its picture, so it may sample mip levels.
    bool minified = false;
    /// Its sprites repeat their sources (`Sprite::repeat`), which takes a shader of its own.
    bool repeated = false;
    /// Each of its sprites lies texel for pixel on the screen's grid: at its own size, not turned
    /// or mirrored, its corner on a pixel's corner. Every pixel then samples one texel's centre,
    /// which any filter returns as it is, so the call may sample point by point, at half the
    /// software rasteriser's cost of blending four texels.
    bool pixelAligned = false;
    /// Whether the call must test depth, and whether it must leave its depth behind: the frame
    /// looks the same without either where the calls already come in order of depth
    /// (`SettleDepth`).
    bool depthTest = true;
    bool depthWrite = true;
  };

  /// With `parts`, each sprite's quad covers only what of its source can show (`VisibleParts`;
  /// a repeated sprite keeps its whole quad), and a sprite that shows nothing, is fully
  /// transparent or lies past its viewport is left out.
  void Add(std::span<const Sprite> sprites, const RenderState& state,
           VisibleParts* parts = nullptr);
  /// Finds the calls that need no depth test, since nothing drawn before them where they lie is
  /// nearer, and those that need leave no depth, since nothing drawn after them where they lie is
  /// farther. The rasteriser then does not touch the depth buffer for them.
  void SettleDepth();
  void Clear();

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Call>& Calls() const { return calls_; }

  /// Where a call's vertices lie on screen and how near they are (smaller is nearer), and whether
  /// each of its quads is as near as or nearer than every one before it in the call.
  struct Extent {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float nearest = 0;
    float farthest = 0;
    bool inOrder = true;
  };

 private:
  /// The quad of `part` of the sprite's source, placed as the whole source would be.
  void AddQuad(const Sprite& sprite, const Rect& part);
  /// The quad of a repeated sprite, its texels counted in copies of the source.
  void AddRepeatedQuad(const Sprite& sprite);
  /// The quad's two triangles.
  void AddCorners(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomLeft,
                  const Vertex& bottomRight);

  std::vector<Vertex> vertices_;
  std::vector<Call> calls_;
  /// One for each call.
  std::vector<Extent> extents_;
};

}  // namespace platform
