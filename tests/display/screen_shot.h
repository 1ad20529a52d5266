#pragma once

#include "platform/geometry.h"
#include "platform/image.h"

struct _XDisplay;

namespace test_support {

/// What the X server shows in `area` of its screen, opaque. Empty off the screen.
platform::Image ScreenShot(const platform::Rect& area);
/// The same through a connection already open.
platform::Image ScreenShot(_XDisplay& display, const platform::Rect& area);

}  // namespace test_support
