#pragma once

#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/mixer.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace platform {

enum class Event {
  CloseRequested,
  /// Ctrl+C or SIGTERM.
  QuitSignal,
  FocusGained,
  FocusLost,
  /// The window lost its contents and wants them presented again.
  Exposed,
  /// Nothing to act on; input reaches the `InputSource` by itself.
  Other,
};

/// The machine the game runs on. It must outlive the windows and renderers it makes.
class System {
 public:
  virtual ~System() = default;

  virtual Size PrimaryScreenSize() = 0;
  /// Empty on failure, with the reason in the debug output.
  virtual std::unique_ptr<Window> OpenWindow(const WindowDesc& desc) = 0;
  /// Empty on failure, with the reason in the debug output.
  virtual std::unique_ptr<Renderer> CreateRenderer(Window& window, Size backBuffer) = 0;
  /// Plays the mixer from now on. A machine without sound stays silent.
  virtual void StartAudio(std::shared_ptr<Mixer> mixer) = 0;

  /// Takes one pending event.
  virtual std::optional<Event> PollEvent() = 0;
  virtual InputSource& GetInput() = 0;
  virtual Clock& GetClock() = 0;
};

/// The real machine. It keeps the screen saver off for as long as it lives, and makes the heap
/// give large blocks back as they are freed (`ReturnLargeBlocksToTheSystem`).
std::unique_ptr<System> CreateSystem();

}  // namespace platform
