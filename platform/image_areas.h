#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"

namespace platform {

/// Whether every pixel of `area` (inside the picture) is fully opaque. False for a picture whose
/// pixels have been let go.
bool IsOpaqueArea(const Image& image, const Rect& area);

/// Rectangles, in rows from the top and not overlapping, that together hold every pixel of the
/// picture that is not fully transparent, built from squares of `tile` pixels: what a picture
/// mostly clear, such as a frame around the screen, needs drawn. The whole picture for one whose
/// pixels have been let go.
std::vector<Rect> VisibleAreas(const Image& image, int tile);

}  // namespace platform
