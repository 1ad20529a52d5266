#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

namespace platform {

/// Where the pictures drawn so far are not fully clear, in blocks of a few pixels, so that a
/// sprite's quad can leave out what it would only sample clear pixels for: those the shaders
/// discard, whatever the blending, leaving neither colour nor depth. A picture's pixels never
/// change once it is drawn; they may only be let go of.
class VisibleParts {
 public:
  /// How far from the point it samples a sprite's filters may reach into its picture, in pixels,
  /// drawn through `transform` with mip levels or without: two pixels of the most blurred level
  /// it samples, anisotropic filtering included.
  static int Reach(const Matrix& transform, bool mips);

  /// The part of `source` in `texture` outside which a sprite whose filters reach `reach` pixels
  /// samples nothing but clear pixels, which it would discard: empty when that is all it samples.
  /// The whole of `source` for a picture whose pixels were let go of before it was first seen.
  Rect Of(const Texture& texture, const Rect& source, int reach);
  /// Forgets the pictures that have been dropped.
  void DropUnused();

 private:
  struct Picture {
    /// Columns and rows of blocks; none for a picture seen without its pixels.
    int columns = 0;
    int rows = 0;
    std::vector<bool> visible;
    /// What `Of` has found in it, by source and reach.
    std::unordered_map<std::uint64_t, Rect> found;
  };

  static Picture Survey(const Image& image);
  static Rect Find(const Picture& picture, const Image& image, const Rect& source, int reach);
  Picture& PictureOf(const Texture& texture);

  std::map<std::weak_ptr<const Image>, Picture, std::owner_less<>> pictures_;
  /// The picture asked about last, as a sprite mostly follows one of the same picture.
  std::weak_ptr<const Image> lastTexture_;
  Picture* last_ = nullptr;
};

}  // namespace platform
