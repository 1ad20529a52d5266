#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/system.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/recording_renderer.h"
#include "platform/testing/scripted_input.h"

namespace platform::testing {

struct FakeWindow final : Window {
  void SetIcon(const Image&) override {}
  void Show() override {}
  void CaptureMouse() override {}
};

/// A machine without a display, speakers or real time. Sounds advance when a test mixes `mixer`.
struct FakeSystem final : System {
  Size PrimaryScreenSize() override { return screen; }
  std::unique_ptr<Window> OpenWindow(const WindowDesc& desc) override {
    openedWindow = desc;
    return std::make_unique<FakeWindow>();
  }
  std::unique_ptr<Renderer> CreateRenderer(Window&, Size) override {
    return canRender ? std::make_unique<RecordingRenderer>(recording) : nullptr;
  }
  void StartAudio(std::shared_ptr<Mixer> started) override { mixer = std::move(started); }
  std::optional<Event> PollEvent() override {
    if (events.empty()) {
      if (onIdle) onIdle();
      return std::nullopt;
    }
    const Event event = events.front();
    events.pop_front();
    return event;
  }
  InputSource& GetInput() override { return input; }
  Clock& GetClock() override { return clock; }

  Size screen{1920, 1080};
  bool canRender = true;
  std::deque<Event> events;
  /// Runs whenever no event is pending, which is once before each frame of the main loop.
  std::function<void()> onIdle;

  std::optional<WindowDesc> openedWindow;
  Recording recording;
  std::shared_ptr<Mixer> mixer;
  ScriptedInput input;
  FakeClock clock;
};

}  // namespace platform::testing
