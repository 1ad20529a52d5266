#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/renderer.h"

namespace platform {

struct Vertex {
  Vec3 position;
  Vec2 texel;
  Color color;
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
  };

  void Add(std::span<const Sprite> sprites, const RenderState& state);
  void Clear();

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  void AddQuad(const Sprite& sprite);

  std::vector<Vertex> vertices_;
  std::vector<Call> calls_;
};

}  // namespace platform
