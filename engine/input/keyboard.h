#pragma once

#include "engine/input/key_state.h"
#include "platform/input.h"

namespace ostrel_game {

void InitKeyboardDevice(platform::InputSource& source);
void ReleaseKeyboardDevice();

/// Once a frame: applies every event since the last one, however many there were.
void UpdateKeyboardDevice();
/// Lets go of every key without a `Released` edge, and forgets the events not yet applied.
void ResetKeyboardState();

KeyInput GetKeyState(platform::ScanCode key);

}  // namespace ostrel_game
