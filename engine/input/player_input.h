#pragma once

#include "engine/input/key_state.h"
#include "engine/input/logical_key.h"

namespace ostrel_game {

/// The one input query of modes, menus and characters. Player 0 has the keyboard, the mouse and
/// the first pad; player 1 has the second pad. Of `ViewLeft` and `ViewRight` use only the amount,
/// which a fast mouse takes beyond 1.
KeyInput GetPlayerKeyState(LogicalKey key, int player);

/// Whether `player` pressed `key` in this frame: not held since an earlier one.
inline bool JustPressed(LogicalKey key, int player) {
  return GetPlayerKeyState(key, player).state == KeyState::Pressed;
}

}  // namespace ostrel_game
