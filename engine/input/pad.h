#pragma once

#include <cstdint>

#include "engine/input/key_state.h"
#include "platform/input.h"

namespace ostrel_game {

/// One input of a pad, as the key configuration stores it:
///   0-31   the buttons
///   32-35  the hat: down, up, left, right
///   36-47  the positive, then the negative half of X, Y, Z and the rotations about X, Y, Z
/// Any other value is never down.
using PadCode = std::int32_t;

enum class PovDirection { Down, Up, Left, Right };

/// Finds the pads attached now; one plugged in later is not seen.
void InitPadDevices(platform::InputSource& source);
void ReleasePadDevices();

/// Once a frame. An unplugged pad lets go of everything and keeps its place.
void UpdatePadDevices();

// A pad that does not exist is at rest.
KeyState GetPadButtonState(int pad, int button);
KeyState GetPadPovState(int pad, PovDirection direction);
/// From -1 to 1, with a dead zone of a quarter of the way around the centre.
float GetPadAxisValue(int pad, int axis);
/// An axis half is down beyond three quarters of its way; its amount grows from the dead zone on.
KeyInput GetPadCodeState(PadCode code, int pad);

}  // namespace ostrel_game
