#include "app/main_loop.h"

#include "app/frame_timer.h"
#include "app/globals.h"
#include "engine/input/devices.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/message_box.h"

namespace ostrel_game {
namespace {

using platform::Event;

void SetWindowActive(bool active) {
  WindowActive = active;
  // A reload or a charge would otherwise drone on behind another window.
  SoundManager::Instance().SetMuted(!active);
  ResetKeyboardAndMouse();
}

bool ConfirmQuit() {
  return platform::ShowMessageBox(
             {MainWindow, "終了しますか？", "？", platform::MessageButtons::YesNo}) ==
         platform::MessageAnswer::Yes;
}

void HandleEvent(Event event) {
  switch (event) {
    case Event::CloseRequested:
      QuitRequested = QuitRequested || ConfirmQuit();
      break;
    case Event::QuitSignal:
      QuitRequested = true;
      break;
    case Event::FocusGained:
    case Event::FocusLost:
      SetWindowActive(event == Event::FocusGained);
      break;
    case Event::Exposed:
      // An active window is about to get its next frame anyway.
      if (!WindowActive) MainDevice->Present(PresentRect);
      break;
    case Event::Other:
      break;
  }
}

void DrawFrame(GameManager& manager) {
  if (Failed(MainDevice->BeginFrame())) return;
  manager.Draw();
  MainDevice->EndFrame();
  MainDevice->Present(PresentRect);
  // What this frame uploaded is drawn from the device's copy from now on.
  TextureManager::Instance().DropUploadedPixels();
}

}  // namespace

void RunMainLoop(platform::System& system, GameManager& manager) {
  FrameTimer timer(system.GetClock());
  timer.Init();
  for (;;) {
    while (const auto event = system.PollEvent()) HandleEvent(*event);
    timer.WaitNextFrame();
    // Quitting does not wait for the focus: Ctrl+C is typed into another window.
    if (!WindowActive && !QuitRequested) continue;

    UpdateInputDevices();
    if (!manager.Update()) return;
    if (timer.DrawThisFrame()) DrawFrame(manager);
  }
}

}  // namespace ostrel_game
