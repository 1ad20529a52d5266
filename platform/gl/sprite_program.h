#pragma once

#include "platform/geometry.h"
#include "platform/gl/gl.h"

namespace platform {

/// The sprite shaders, one for blended sprites and one for sprites drawn without blending, which
/// writes every pixel opaque; both discard fully transparent pixels, so that they leave no depth
/// behind. And a vertex buffer laid out for `Vertex`.
class SpritePrograms {
 public:
  /// Makes them in the current GL context, for good, with the blended program in use. A failure
  /// is explained in the debug output.
  bool Install(Size backBuffer);
  void Use(bool opaque);

 private:
  GLuint blended_ = 0;
  GLuint opaque_ = 0;
  bool usingOpaque_ = false;
};

}  // namespace platform
