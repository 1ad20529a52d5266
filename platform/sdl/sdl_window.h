/*
 * Wraps one SDL window behind the Window interface: the object owns the handle and destroys it
 * with itself, while Get only lends it out.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/window.h"

namespace platform {

class SdlWindow final : public Window {
 public:
  /// Empty on failure.
  static std::unique_ptr<SdlWindow> Open(const WindowDesc& desc);

  explicit SdlWindow(SDL_Window* window) : window_(window, SDL_DestroyWindow) {}

  void SetIcon(const Image& icon) override;
  void Show() override;
  void CaptureMouse() override;

  SDL_Window* Get() const { return window_.get(); }

 private:
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
};

}  // namespace platform
