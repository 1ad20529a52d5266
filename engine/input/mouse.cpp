/*
 * Compares the last two mouse snapshots to tell a button's state. `UpdateMouseDevice` shifts them
 * by one reading, so queries between two updates agree.
 */
#include "engine/input/mouse.h"

#include <iterator>
#include <utility>

namespace ostrel_game {
namespace {

struct MouseState {
  platform::InputSource* source = nullptr;
  platform::MouseSnapshot current;
  platform::MouseSnapshot previous;
};

constinit MouseState mouse;

}  // namespace

void InitMouseDevice(platform::InputSource& source) { mouse = {&source}; }

void ReleaseMouseDevice() { mouse = {}; }

void UpdateMouseDevice() {
  if (mouse.source) mouse.previous = std::exchange(mouse.current, mouse.source->ReadMouse());
}

void ResetMouseState() {
  // The reading is dropped: it uses up the motion gathered so far, which the next update would
  // otherwise report.
  if (mouse.source) mouse.source->ReadMouse();
  mouse = {mouse.source};
}

KeyInput GetMouseButtonState(int button) {
  if (button < 0 || button >= std::ssize(mouse.current.buttons)) return {};
  return ButtonInput(KeyStateOf(mouse.current.buttons[button], mouse.previous.buttons[button]));
}

std::int32_t GetMouseMotionX() { return mouse.current.x; }

}  // namespace ostrel_game
