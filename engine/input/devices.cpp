/*
 * Passes each call on to the pads, the keyboard and the mouse in that order, keeping no state of
 * its own.
 */
#include "engine/input/devices.h"

#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/pad.h"

namespace ostrel_game {

void InitInputDevices(platform::InputSource& source) {
  InitPadDevices(source);
  InitKeyboardDevice(source);
  InitMouseDevice(source);
}

void ReleaseInputDevices() {
  ReleasePadDevices();
  ReleaseKeyboardDevice();
  ReleaseMouseDevice();
}

void UpdateInputDevices() {
  UpdatePadDevices();
  UpdateKeyboardDevice();
  UpdateMouseDevice();
}

// The pads are not reset here, so this alone leaves their state as it was.
void ResetKeyboardAndMouse() {
  ResetKeyboardState();
  ResetMouseState();
}

}  // namespace ostrel_game
