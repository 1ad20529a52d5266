#include "platform/sdl/sdl_window.h"

#include "platform/sdl/sdl_error.h"
#include "platform/startup_trace.h"

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowDesc& desc) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  // Frames shown at their own size are drawn straight into the window, which then needs depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

  // With several monitors the primary one need not start at the desktop's origin.
  SDL_Rect screen{};
  SDL_GetDisplayBounds(0, &screen);
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | (desc.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const Rect& place = desc.placement;
  SDL_Window* window = SDL_CreateWindow(desc.title.c_str(), screen.x + place.left,
                                        screen.y + place.top, place.Width(), place.Height(), flags);
  if (!window) {
    ReportSdlError("ウィンドウ");
    return nullptr;
  }
  MarkStartupStep(StartupStep::WindowOpened);
  return std::make_unique<SdlWindow>(window);
}

void SdlWindow::SetIcon(const Image& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(Get(), surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::Show() { SDL_ShowWindow(Get()); }

void SdlWindow::CaptureMouse() { SDL_SetRelativeMouseMode(SDL_TRUE); }

}  // namespace platform
