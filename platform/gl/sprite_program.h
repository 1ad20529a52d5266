#pragma once

#include "platform/geometry.h"

namespace platform {

/// Makes the sprite shaders and a vertex buffer laid out for `Vertex` current in the GL context,
/// for good. A failure is explained in the debug output.
bool InstallSpriteProgram(Size backBuffer);

}  // namespace platform
