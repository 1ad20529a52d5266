#pragma once

#include <chrono>
#include <string_view>

namespace platform {

/// The moments of the start that decide how soon the player sees something.
enum class StartupStep {
  WindowOpened,
  ContextMade,
  /// The shaders are built and the back buffer exists.
  DeviceReady,
  PictureDecoded,
  PictureUploaded,
  FramePresented,
};

std::string_view NameOf(StartupStep step);

using StartupListener = void (*)(StartupStep step, std::chrono::steady_clock::time_point when);

/// Tells a timing tool of every step as it happens, on the thread that takes it. Costs one atomic
/// load a step while nobody listens. The listener must be safe to call from any thread.
void SetStartupListener(StartupListener listener);
void MarkStartupStep(StartupStep step);

}  // namespace platform
