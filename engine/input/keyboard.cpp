/*
 * Keeps one bit per key for this frame and one for the frame before; GetKeyState compares the two
 * to tell an edge from a held key.
 */
#include "engine/input/keyboard.h"

#include <bitset>

namespace ostrel_game {
namespace {

struct KeyboardState {
  platform::InputSource* source = nullptr;
  std::bitset<256> current;
  std::bitset<256> previous;
};

constinit KeyboardState keyboard;

}  // namespace

void InitKeyboardDevice(platform::InputSource& source) { keyboard = {&source}; }

void ReleaseKeyboardDevice() { keyboard = {}; }

void UpdateKeyboardDevice() {
  if (!keyboard.source) return;
  // Must come before the events are applied, or no change would show as Pressed or Released.
  keyboard.previous = keyboard.current;
  for (const platform::KeyEvent& event : keyboard.source->ReadKeyEvents()) {
    keyboard.current[static_cast<std::size_t>(event.key)] = event.down;
  }
}

void ResetKeyboardState() {
  // The events are read only to be dropped, so the next update does not apply them.
  if (keyboard.source) keyboard.source->ReadKeyEvents();
  keyboard = {keyboard.source};
}

KeyInput GetKeyState(platform::ScanCode key) {
  const auto code = static_cast<std::size_t>(key);
  return ButtonInput(KeyStateOf(keyboard.current[code], keyboard.previous[code]));
}

}  // namespace ostrel_game
