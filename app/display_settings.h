#pragma once

#include <cstdint>

#include "app/system_config.h"
#include "platform/geometry.h"

namespace ostrel_game {

struct DisplayConfig {
  /// The space of all drawing and layout, whatever the window's size.
  static constexpr std::int32_t ScreenWidth = 1280;
  static constexpr std::int32_t ScreenHeight = 720;

  bool IsWindowed = false;
  std::int32_t WindowWidth = ScreenWidth;
  std::int32_t WindowHeight = ScreenHeight;
};

inline DisplayConfig DisplaySettings;

void InitDisplaySettings(const SystemConfig& config);

/// Centred on the screen, or covering it.
platform::Rect ComputeWindowPlacement(const DisplayConfig& display, platform::Size screen);

/// The whole window, or in full screen the largest centred rectangle of the picture's shape.
platform::Rect ComputePresentRect(const DisplayConfig& display, platform::Size screen);

}  // namespace ostrel_game
