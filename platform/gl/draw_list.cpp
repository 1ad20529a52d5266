#include "platform/gl/draw_list.h"

#include <cmath>

namespace platform {
namespace {

/// Whether one step along a row or a column of the picture covers less than a pixel on screen.
/// Turning alone keeps the scale at 1, up to rounding that would blend in a level by far less
/// than one step of colour.
bool IsMinified(const Matrix& transform) {
  constexpr float kFullSize = 0.999f;
  const auto& m = transform.m;
  return std::hypot(m[0][0], m[0][1]) < kFullSize || std::hypot(m[1][0], m[1][1]) < kFullSize;
}

}  // namespace

void DrawList::Add(std::span<const Sprite> sprites, const RenderState& state) {
  for (const Sprite& sprite : sprites) {
    if (calls_.empty() || calls_.back().texture != sprite.texture || calls_.back().state != state) {
      calls_.push_back({sprite.texture, state, static_cast<int>(vertices_.size())});
    }
    AddQuad(sprite);
    calls_.back().vertexCount = static_cast<int>(vertices_.size()) - calls_.back().firstVertex;
    calls_.back().minified = calls_.back().minified || IsMinified(sprite.transform);
  }
}

void DrawList::Clear() {
  vertices_.clear();
  calls_.clear();
}

void DrawList::AddQuad(const Sprite& sprite) {
  const Rect& source = sprite.source;
  const auto corner = [&](int x, int y) {
    return Vertex{
        sprite.Place(static_cast<float>(x - source.left), static_cast<float>(y - source.top)),
        {static_cast<float>(x) / static_cast<float>(sprite.texture->width),
         static_cast<float>(y) / static_cast<float>(sprite.texture->height)},
        sprite.color};
  };
  const Vertex topLeft = corner(source.left, source.top);
  const Vertex topRight = corner(source.right, source.top);
  const Vertex bottomLeft = corner(source.left, source.bottom);
  const Vertex bottomRight = corner(source.right, source.bottom);
  vertices_.insert(vertices_.end(),
                   {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
}

}  // namespace platform
