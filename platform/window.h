#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/image.h"

namespace platform {

struct WindowDesc {
  std::string title;
  /// A full-screen window has no frame and never changes the display mode.
  bool fullScreen = false;
  /// Of the client area, on the primary screen.
  Rect placement;
};

/// Not resizable, and hidden until `Show`.
class Window {
 public:
  virtual ~Window() = default;

  virtual void SetIcon(const Image& icon) = 0;
  virtual void Show() = 0;
  /// Hides the cursor and holds it inside the window whenever the window has the focus.
  virtual void CaptureMouse() = 0;
};

}  // namespace platform
