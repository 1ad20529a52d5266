#pragma once

#include <utility>

#include "platform/geometry.h"
#include "platform/gl/gl.h"

namespace platform {

/// The sprite shaders: for blended sprites and for sprites drawn without blending, which writes
/// every pixel opaque, each for sprites drawn once and for repeated ones; all discard fully
/// transparent pixels, so that they leave no depth behind. And a vertex buffer laid out for
/// `Vertex`.
class SpritePrograms {
 public:
  /// Makes them in the current GL context, for good, with the blended program in use. A failure
  /// is explained in the debug output.
  bool Install(Size backBuffer);
  void Use(bool opaque, bool repeated);

 private:
  /// By whether it repeats, then whether it is opaque.
  GLuint programs_[2][2] = {};
  /// Repeated, opaque.
  std::pair<bool, bool> inUse_{false, false};
};

}  // namespace platform
