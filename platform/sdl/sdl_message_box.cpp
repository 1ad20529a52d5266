#include "platform/sdl/sdl_message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <span>

#include "platform/background_work.h"
#include "platform/debug_output.h"
#include "platform/sdl/quit_signal.h"
#include "platform/sdl/sdl_window.h"

namespace platform {
namespace {

constexpr int kYes = 1;
constexpr Uint32 kReturn = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
constexpr Uint32 kEscape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
constexpr SDL_MessageBoxButtonData kOkButtons[] = {{kReturn | kEscape, 0, "OK"}};
constexpr SDL_MessageBoxButtonData kYesNoButtons[] = {{kReturn, kYes, "はい"},
                                                      {kEscape, 0, "いいえ"}};

}  // namespace

void PrepareLocaleForMessageBoxes() {
  [[maybe_unused]] static const int once = setenv("LC_ALL", "C.UTF-8", /*overwrite=*/1);
}

MessageAnswer ShowSdlMessageBox(const Message& message) {
  PrepareLocaleForMessageBoxes();
  const bool isQuestion = message.buttons == MessageButtons::YesNo;
  using Buttons = std::span<const SDL_MessageBoxButtonData>;
  const Buttons buttons = isQuestion ? Buttons(kYesNoButtons) : Buttons(kOkButtons);
  const auto* owner = dynamic_cast<const SdlWindow*>(message.owner);
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               owner ? owner->Get() : nullptr,
                               message.caption.c_str(),
                               message.text.c_str(),
                               static_cast<int>(buttons.size()),
                               buttons.data(),
                               nullptr};
  // The box comes from a forked copy of the game (see BackgroundWork).
  BackgroundWork::WaitForAll();
  const DismissDialogOnQuitSignal dismissal;
  int pressed = -1;
  // Also where no box can be shown, and for whoever started the game from a terminal.
  DebugOutput(message.text + "\n");
  SDL_ShowMessageBox(&box, &pressed);
  if (pressed == kYes) return MessageAnswer::Yes;
  // Without a window manager nobody else hands the focus back, and the game would stay frozen.
  if (owner) SDL_SetWindowInputFocus(owner->Get());
  return isQuestion ? MessageAnswer::No : MessageAnswer::Ok;
}

}  // namespace platform
