#include "platform/gl/draw_list.h"

#include <algorithm>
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

/// Widens `extent` to take in `more`, keeping its order.
void Include(DrawList::Extent& extent, const DrawList::Extent& more) {
  extent.left = std::min(extent.left, more.left);
  extent.top = std::min(extent.top, more.top);
  extent.right = std::max(extent.right, more.right);
  extent.bottom = std::max(extent.bottom, more.bottom);
  extent.nearest = std::min(extent.nearest, more.nearest);
  extent.farthest = std::max(extent.farthest, more.farthest);
}

DrawList::Extent PointAt(const Vec3& at) { return {at.x, at.y, at.x, at.y, at.z, at.z}; }

/// The bounds and depths of `count` vertices.
DrawList::Extent ExtentOf(const Vertex* vertices, std::size_t count) {
  DrawList::Extent extent = PointAt(vertices[0].position);
  for (std::size_t i = 1; i < count; ++i) Include(extent, PointAt(vertices[i].position));
  return extent;
}

/// The extent narrowed to the centres of the pixels of `viewport`, the only ones it can cover.
DrawList::Extent Clipped(DrawList::Extent extent, const Rect& viewport) {
  extent.left = std::max(extent.left, static_cast<float>(viewport.left) + 0.5f);
  extent.top = std::max(extent.top, static_cast<float>(viewport.top) + 0.5f);
  extent.right = std::min(extent.right, static_cast<float>(viewport.right) - 0.5f);
  extent.bottom = std::min(extent.bottom, static_cast<float>(viewport.bottom) - 0.5f);
  return extent;
}

bool IsEmpty(const DrawList::Extent& extent) {
  return extent.left > extent.right || extent.top > extent.bottom;
}

bool IsOutside(const DrawList::Extent& quad, const Rect& viewport) {
  return quad.right <= static_cast<float>(viewport.left) ||
         quad.left >= static_cast<float>(viewport.right) ||
         quad.bottom <= static_cast<float>(viewport.top) ||
         quad.top >= static_cast<float>(viewport.bottom);
}

/// Whether the quad just added for `part` lies texel for pixel on the screen's grid.
bool IsPixelAligned(const Vertex* quad, const Rect& part) {
  // Far below what an 8-bit filter weight can tell.
  constexpr float kSlack = 1.0f / 4096;
  const auto near = [](float a, float b) { return std::abs(a - b) <= kSlack; };
  const Vec3& topLeft = quad[0].position;
  const Vec3& topRight = quad[1].position;
  const Vec3& bottomLeft = quad[2].position;
  return near(topLeft.x, std::round(topLeft.x)) && near(topLeft.y, std::round(topLeft.y)) &&
         near(topRight.x - topLeft.x, static_cast<float>(part.Width())) &&
         near(topRight.y, topLeft.y) && near(bottomLeft.x, topLeft.x) &&
         near(bottomLeft.y - topLeft.y, static_cast<float>(part.Height()));
}

bool Overlap(const DrawList::Extent& a, const DrawList::Extent& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

}  // namespace

void DrawList::Add(std::span<const Sprite> sprites, const RenderState& state, VisibleParts* parts) {
  const bool mips = state.sampler.mip != Filter::None;
  for (const Sprite& sprite : sprites) {
    const bool repeated = sprite.repeat.has_value();
    Rect part = sprite.source;
    if (parts) {
      if (sprite.color >> 24 == 0) continue;
      if (!repeated) {
        part =
            parts->Of(sprite.texture, sprite.source, VisibleParts::Reach(sprite.transform, mips));
      }
      if (part.left >= part.right || part.top >= part.bottom) continue;
    }
    if (repeated) {
      AddRepeatedQuad(sprite);
    } else {
      AddQuad(sprite, part);
    }
    const Extent quad = ExtentOf(&vertices_[vertices_.size() - 6], 6);
    // Past the viewport's edges it covers nothing the scissor lets through.
    if (parts && IsOutside(quad, state.viewport)) {
      vertices_.resize(vertices_.size() - 6);
      continue;
    }
    const bool aligned = !repeated && IsPixelAligned(&vertices_[vertices_.size() - 6], part);
    const bool joins = !calls_.empty() && calls_.back().texture == sprite.texture &&
                       calls_.back().state == state && calls_.back().repeated == repeated;
    if (!joins) {
      calls_.push_back({sprite.texture, state, static_cast<int>(vertices_.size()) - 6});
      calls_.back().repeated = repeated;
      calls_.back().pixelAligned = aligned;
    }
    calls_.back().pixelAligned = calls_.back().pixelAligned && aligned;
    calls_.back().vertexCount = static_cast<int>(vertices_.size()) - calls_.back().firstVertex;
    calls_.back().minified = calls_.back().minified || IsMinified(sprite.transform);
    if (!joins) {
      extents_.push_back(quad);
      continue;
    }
    Extent& call = extents_.back();
    // A quad behind one before it in its own call needs the depth test to stay hidden.
    call.inOrder = call.inOrder && quad.farthest <= call.nearest;
    Include(call, quad);
  }
}

void DrawList::SettleDepth() {
  std::vector<Extent> shown(extents_.size());
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    shown[i] = Clipped(extents_[i], calls_[i].state.viewport);
  }
  // A pixel of call i fails the test (less or equal) only where a call before it left a nearer
  // depth, and call i's depth matters only to a call after it that is farther somewhere.
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    Call& call = calls_[i];
    call.depthTest = call.depthWrite = !shown[i].inOrder;
    if (IsEmpty(shown[i])) continue;
    for (std::size_t j = 0; j < calls_.size(); ++j) {
      if (j == i || IsEmpty(shown[j]) || !Overlap(shown[i], shown[j])) continue;
      if (j < i && shown[j].nearest < shown[i].farthest) call.depthTest = true;
      if (j > i && shown[j].farthest > shown[i].nearest) call.depthWrite = true;
    }
  }
}

void DrawList::Clear() {
  vertices_.clear();
  calls_.clear();
  extents_.clear();
}

void DrawList::AddQuad(const Sprite& sprite, const Rect& part) {
  const Rect& source = sprite.source;
  const auto corner = [&](int x, int y) {
    return Vertex{
        sprite.Place(static_cast<float>(x - source.left), static_cast<float>(y - source.top)),
        {static_cast<float>(x) / static_cast<float>(sprite.texture->width),
         static_cast<float>(y) / static_cast<float>(sprite.texture->height)},
        sprite.color};
  };
  AddCorners(corner(part.left, part.top), corner(part.right, part.top),
             corner(part.left, part.bottom), corner(part.right, part.bottom));
}

void DrawList::AddRepeatedQuad(const Sprite& sprite) {
  const Rect& source = sprite.source;
  const Vec2 repeat = *sprite.repeat;
  const auto width = static_cast<float>(sprite.texture->width);
  const auto height = static_cast<float>(sprite.texture->height);
  const TextureRect inTexture{
      static_cast<float>(source.left) / width, static_cast<float>(source.top) / height,
      static_cast<float>(source.Width()) / width, static_cast<float>(source.Height()) / height};
  const auto corner = [&](float across, float down) {
    return Vertex{sprite.Place(across * static_cast<float>(source.Width()),
                               down * static_cast<float>(source.Height())),
                  {across, down},
                  sprite.color,
                  inTexture};
  };
  AddCorners(corner(0, 0), corner(repeat.x, 0), corner(0, repeat.y), corner(repeat.x, repeat.y));
}

void DrawList::AddCorners(const Vertex& topLeft, const Vertex& topRight, const Vertex& bottomLeft,
                          const Vertex& bottomRight) {
  vertices_.insert(vertices_.end(),
                   {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
}

}  // namespace platform
