/*
 * Copies the player's window settings and works out where the window opens and where in it the
 * picture is shown.
 */
#include "app/display_settings.h"

#include <algorithm>

namespace ostrel_game {

using platform::Rect;
using platform::Size;

void InitDisplaySettings(const SystemConfig& config) {
  DisplaySettings = {config.IsWindowed, config.WindowSizeWidth, config.WindowSizeHeight};
}

Rect ComputeWindowPlacement(const DisplayConfig& display, Size screen) {
  if (!display.IsWindowed) return {0, 0, screen.width, screen.height};
  // A window wider than the screen starts at 0 rather than past the left edge.
  const int left = std::max(0, (screen.width - display.WindowWidth) / 2);
  const int top = std::max(0, (screen.height - display.WindowHeight) / 2);
  return {left, top, left + display.WindowWidth, top + display.WindowHeight};
}

Rect ComputePresentRect(const DisplayConfig& display, Size screen) {
  if (display.IsWindowed) return {0, 0, display.WindowWidth, display.WindowHeight};
  // On a 1920x1200 screen the fitted height is 1080 and the fitted width 2133, so left clamps to
  // 0, top is 60 and the result is {0, 60, 1920, 1140}.
  const int fittedHeight = screen.width * display.ScreenHeight / display.ScreenWidth;
  const int fittedWidth = screen.height * display.ScreenWidth / display.ScreenHeight;
  const int left = std::max(0, (screen.width - fittedWidth) / 2);
  const int top = std::max(0, (screen.height - fittedHeight) / 2);
  return {left, top, screen.width - left, screen.height - top};
}

}  // namespace ostrel_game
