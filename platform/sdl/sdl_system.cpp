/*
 * Implements the game's System interface on SDL2, with one object that owns the library, a clock,
 * the input and, once it is started, the audio. PollEvent is where events enter: it feeds key
 * events to the input and reduces the rest to a small enum. CreateSystem sets the heap policy
 * before it builds that object.
 */
#include <SDL.h>

#include <string_view>
#include <utility>

#include "platform/gl/gl_renderer.h"
#include "platform/heap_policy.h"
#include "platform/sdl/quit_signal.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_error.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/sdl_window.h"
#include "platform/system.h"

namespace platform {
namespace {

class SdlLibrary {
 public:
  SdlLibrary() {
    PrepareLocaleForMessageBoxes();
    CatchQuitSignals();
    // Otherwise a stick pushed while the window is unfocused reads as centred until it moves again.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) ReportSdlError("ゲームパッド");
    // Pads are optional, but a failure here ends the setup early. The object is still built; SDL
    // then has no current video driver, so HasDisplay says no and OpenWindow returns null.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      ReportSdlError("画面");
      return;
    }
    SDL_DisableScreenSaver();
    // A Japanese input method would swallow the movement keys.
    SDL_StopTextInput();
  }
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
  ~SdlLibrary() { SDL_Quit(); }
};

class SdlClock final : public Clock {
 public:
  std::uint32_t NowMs() override { return SDL_GetTicks(); }
  void SleepMs(std::uint32_t milliseconds) override { SDL_Delay(milliseconds); }
};

/// Without a display SDL quietly falls back to windows nobody can see or close.
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const bool invisible =
      std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
  // The hint also reflects the SDL_VIDEODRIVER environment variable, so "dummy" passes when it was
  // asked for and fails when SDL merely fell back to it.
  return !invisible || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

Event Translate(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return Event::CloseRequested;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Event::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Event::FocusLost;
    case SDL_WINDOWEVENT_EXPOSED:
      return Event::Exposed;
    default:
      return Event::Other;
  }
}

class SdlSystem final : public System {
 public:
  Size PrimaryScreenSize() override {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    return {mode.w, mode.h};
  }

  std::unique_ptr<Window> OpenWindow(const WindowDesc& desc) override {
    if (HasDisplay()) return SdlWindow::Open(desc);
    DebugOutput("ディスプレイが見つかりません (DISPLAY, WAYLAND_DISPLAY)。\n");
    return nullptr;
  }

  std::unique_ptr<Renderer> CreateRenderer(Window& window, Size backBuffer) override {
    // The cast is unchecked, so the window must come from this class's OpenWindow.
    return CreateGlRenderer(static_cast<SdlWindow&>(window).Get(), backBuffer);
  }

  // A second call destroys the running audio before it builds the new one.
  void StartAudio(std::shared_ptr<Mixer> mixer) override { audio_.emplace(std::move(mixer)); }

  std::optional<Event> PollEvent() override {
    // Asked before SDL's queue, so a long queue cannot delay the signal.
    if (TakeQuitSignal()) return Event::QuitSignal;
    SDL_Event event;
    if (!SDL_PollEvent(&event)) return std::nullopt;
    if (event.type == SDL_WINDOWEVENT) return Translate(event.window);
    // Keys still come back as Other, because an empty result has to mean that the queue is
    // drained.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) input_.OnKey(event.key);
    return Event::Other;
  }

  InputSource& GetInput() override { return input_; }
  Clock& GetClock() override { return clock_; }

 private:
  // Must stay the first member: members are destroyed in reverse order, so SDL_Quit runs after the
  // audio and the input are gone.
  SdlLibrary library_;
  SdlClock clock_;
  SdlInput input_;
  std::optional<SdlAudio> audio_;
};

}  // namespace

std::unique_ptr<System> CreateSystem() {
  ReturnLargeBlocksToTheSystem();
  return std::make_unique<SdlSystem>();
}

}  // namespace platform
