#include "engine/ini_file.h"
#include "engine/input/devices.h"
#include "platform/testing/scripted_input.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/input_devices.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  static platform::testing::ScriptedInput input;
  input.pads.assign(kPlayerCount, platform::PadSnapshot{});
  [[maybe_unused]] static const bool started = (InitInputDevices(input), true);
  IniTree tree;
  if (ParseIni(bytes, tree)) return;  // Replaced by the defaults, which the tests cover.
  TakeKeyConfig(tree);
  UpdateInputDevices();
  // Whatever codes the file names, a pad at rest presses nothing.
  for (int player = 0; player < kPlayerCount; ++player) {
    Require(test_support::KeysIn(KeyState::Pressed, player).empty());
  }
  // The repaired file is complete: the next start has nothing to tell.
  if (const auto repaired = FormatIni(tree)) {
    const auto sets = ActiveKeySets;
    IniTree again;
    Require(!ParseIni(*repaired, again));
    Require(TakeKeyConfig(again).empty() && ActiveKeySets == sets);
  }
}
