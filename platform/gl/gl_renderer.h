#pragma once

#include <memory>

#include "platform/renderer.h"

struct SDL_Window;

namespace platform {

/// Draws with OpenGL 3.3 into an off-screen back buffer with 16-bit depth, so that a frame looks
/// the same whatever the window's size and driver. Empty on failure.
std::unique_ptr<Renderer> CreateGlRenderer(SDL_Window* window, Size backBuffer);

}  // namespace platform
