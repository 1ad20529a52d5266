/*
 * Copies part of the X server's root window into an opaque RGBA image, through a connection of its
 * own or one the caller has open.
 */
#include "tests/display/screen_shot.h"

#include <memory>
#include <utility>

// Last, because its macros take names such as None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace test_support {

platform::Image ScreenShot(const platform::Rect& area) {
  // A null name picks the display from the environment; the pointer closes the connection on
  // return.
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr),
                                                                   XCloseDisplay);
  if (!display) return {};
  return ScreenShot(*display, area);
}

platform::Image ScreenShot(Display& display, const platform::Rect& area) {
  XImage* shot = XGetImage(&display, DefaultRootWindow(&display), area.left, area.top, area.Width(),
                           area.Height(), AllPlanes, ZPixmap);
  if (!shot) return {};
  platform::Image image{area.Width(), area.Height()};
  // Copied before XDestroyImage() frees the data. This counts on four bytes per pixel.
  image.rgba.assign(shot->data, shot->data + 4 * image.width * image.height);
  XDestroyImage(shot);
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    // Turns blue, green, red into red, green, blue.
    std::swap(image.rgba[i], image.rgba[i + 2]);
    image.rgba[i + 3] = 0xFF;
  }
  return image;
}

}  // namespace test_support
