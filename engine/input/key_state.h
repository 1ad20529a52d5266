#pragma once

namespace ostrel_game {

enum class KeyState {
  Up = 0,
  /// Went down this frame.
  Pressed = 1,
  Held = 2,
  /// Went up this frame.
  Released = 3,
};

struct KeyInput {
  KeyState state = KeyState::Up;
  /// How far it is pushed: 1 for a button that is down, 0 to 1 for a stick.
  float amount = 0;

  bool operator==(const KeyInput&) const = default;
};

constexpr KeyState KeyStateOf(bool downNow, bool downBefore) {
  if (downNow) return downBefore ? KeyState::Held : KeyState::Pressed;
  return downBefore ? KeyState::Released : KeyState::Up;
}

constexpr KeyInput ButtonInput(KeyState state) {
  return {state, state == KeyState::Pressed || state == KeyState::Held ? 1.0f : 0.0f};
}

}  // namespace ostrel_game
