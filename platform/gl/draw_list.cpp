#include "platform/gl/draw_list.h"

namespace platform {

void DrawList::Add(std::span<const Sprite> sprites, const RenderState& state) {
  for (const Sprite& sprite : sprites) {
    if (calls_.empty() || calls_.back().texture != sprite.texture || calls_.back().state != state) {
      calls_.push_back({sprite.texture, state, static_cast<int>(vertices_.size())});
    }
    AddQuad(sprite);
    calls_.back().vertexCount = static_cast<int>(vertices_.size()) - calls_.back().firstVertex;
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
