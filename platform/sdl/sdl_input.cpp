/*
 * Gathers key changes from SDL's events and reads mouse and pads when asked. Keys wait in order of
 * arrival until `ReadKeyEvents` takes them all and leaves the queue empty.
 */
#include "platform/sdl/sdl_input.h"

#include <utility>

namespace platform {
namespace {

constexpr std::pair<SDL_Scancode, ScanCode> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, ScanCode::Escape},
    {SDL_SCANCODE_BACKSPACE, ScanCode::Backspace},
    {SDL_SCANCODE_W, ScanCode::W},
    {SDL_SCANCODE_R, ScanCode::R},
    {SDL_SCANCODE_RETURN, ScanCode::Enter},
    {SDL_SCANCODE_A, ScanCode::A},
    {SDL_SCANCODE_S, ScanCode::S},
    {SDL_SCANCODE_D, ScanCode::D},
    {SDL_SCANCODE_LSHIFT, ScanCode::LeftShift},
    {SDL_SCANCODE_SPACE, ScanCode::Space},
    {SDL_SCANCODE_UP, ScanCode::Up},
    {SDL_SCANCODE_LEFT, ScanCode::Left},
    {SDL_SCANCODE_RIGHT, ScanCode::Right},
    {SDL_SCANCODE_DOWN, ScanCode::Down},
};

}  // namespace

void SdlInput::OnKey(const SDL_KeyboardEvent& event) {
  // A held key counts as one press, however often the system repeats it.
  if (event.repeat != 0) return;
  for (const auto& [sdlKey, key] : kKeys) {
    if (sdlKey == event.keysym.scancode) keyEvents_.push_back({key, event.state == SDL_PRESSED});
  }
}

std::vector<KeyEvent> SdlInput::ReadKeyEvents() { return std::exchange(keyEvents_, {}); }

MouseSnapshot SdlInput::ReadMouse() {
  MouseSnapshot mouse;
  // SDL measures the motion since the previous call, so a second reader would take movement away
  // from the first.
  const Uint32 buttons = SDL_GetRelativeMouseState(&mouse.x, &mouse.y);
  const auto held = [buttons](Uint32 mask) { return (buttons & mask) != 0; };
  mouse.buttons = {held(SDL_BUTTON_LMASK), held(SDL_BUTTON_RMASK), held(SDL_BUTTON_MMASK),
                   held(SDL_BUTTON_X1MASK), held(SDL_BUTTON_X2MASK)};
  return mouse;
}

int SdlInput::OpenPads() {
  // Closed first, so that opening again does not list a pad twice.
  ClosePads();
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    SdlPad pad(device);
    // Pads are numbered without gaps: if the second of three devices fails to open, the third
    // becomes pad 1.
    if (pad.IsOpen()) pads_.push_back(std::move(pad));
  }
  return static_cast<int>(pads_.size());
}

}  // namespace platform
