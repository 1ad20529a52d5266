#pragma once

#include "platform/input.h"

// The pads, the keyboard and the mouse together.
namespace ostrel_game {

void InitInputDevices(platform::InputSource& source);
void ReleaseInputDevices();

/// Reads them for this frame.
void UpdateInputDevices();
/// For a change of focus: what the player does in other windows never reaches this one, so no key
/// or button may stay down across it.
void ResetKeyboardAndMouse();

}  // namespace ostrel_game
