#pragma once

#include <atomic>

#include "engine/texture_manager.h"

namespace ostrel_game {

struct LoadingScreenPictures {
  /// Starts decoding the pictures, before there is a device to load them with.
  static void Prefetch();
  [[nodiscard]] HResult Load();
  void Release() { *this = {}; }

  TextureHandle caption;
  /// Also the picture of the doors.
  TextureHandle background;
  TextureHandle wheel;
  TextureHandle stick;
};

inline LoadingScreenPictures LoadingScreenTextures;
inline std::atomic<bool> LoadingScreenActive = false;
/// The angle of the loading screen's wheel, kept from one loading screen to the next. Only the
/// loading screen's thread turns it, while the screen runs.
inline float LoadingWheelAngle = 0;

/// Keeps a pinwheel turning, on a second thread, while the main thread is busy building a mode.
/// Until it is stopped that thread owns `MainDevice` and `MainSprite`: the main thread may load
/// pictures, sounds and fonts, but must not draw or change the device's state.
/// Starting twice, or stopping without a start, does nothing.
void StartLoadingScreen();
void StopLoadingScreen();

}  // namespace ostrel_game
