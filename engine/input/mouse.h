#pragma once

#include <cstdint>

#include "engine/input/key_state.h"
#include "platform/input.h"

namespace ostrel_game {

inline constexpr int kLeftMouseButton = 0;
inline constexpr int kRightMouseButton = 1;

void InitMouseDevice(platform::InputSource& source);
void ReleaseMouseDevice();

/// Once a frame.
void UpdateMouseDevice();
/// Lets go of every button without a `Released` edge, and forgets the motion so far.
void ResetMouseState();

KeyInput GetMouseButtonState(int button);
/// This frame's motion to the right, in the mouse's own units.
std::int32_t GetMouseMotionX();

}  // namespace ostrel_game
