#include "platform/testing/scripted_input.h"
#include "platform/testing/scripted_message_boxes.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/input_devices.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  const platform::testing::ScriptedMessageBoxes boxes;
  platform::testing::ScriptedInput input;
  input.pads.assign(kPlayerCount, platform::PadSnapshot{});
  const test_support::InputDevices devices(input);
  test_support::WriteFile("keyConfig.ini", bytes);
  LoadKeyConfig(nullptr);
  UpdateInputDevices();
  // Whatever codes the file names, a pad at rest presses nothing.
  for (int player = 0; player < kPlayerCount; ++player) {
    Require(test_support::KeysIn(KeyState::Pressed, player).empty());
  }
}
