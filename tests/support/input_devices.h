#pragma once

#include "engine/input/devices.h"
#include "engine/input/key_config.h"
#include "engine/input/player_input.h"
#include "tests/support/fixtures.h"

namespace test_support {

/// The engine's input devices on `source`, with the default key configuration.
class InputDevices {
 public:
  explicit InputDevices(platform::InputSource& source) {
    ostrel_game::CreateDefaultKeyConfig();
    ostrel_game::InitInputDevices(source);
  }
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;
  ~InputDevices() { ostrel_game::ReleaseInputDevices(); }

 private:
  ScratchDirectory directory_;
};

/// The names of the player's keys that are in `state`, separated by spaces.
inline std::string KeysIn(ostrel_game::KeyState state, int player) {
  using namespace ostrel_game;
  std::string names;
  for (int key = 0; key < kLogicalKeyCount; ++key) {
    if (GetPlayerKeyState(static_cast<LogicalKey>(key), player).state != state) continue;
    names.append(names.empty() ? "" : " ").append(kLogicalKeyNames[key]);
  }
  return names;
}

}  // namespace test_support
