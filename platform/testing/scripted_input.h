#pragma once

#include <utility>

#include "platform/input.h"

namespace platform::testing {

/// Reports whatever a test puts into it. An empty entry of `pads` is an unplugged pad.
struct ScriptedInput final : InputSource {
  std::vector<KeyEvent> ReadKeyEvents() override { return std::exchange(keyEvents, {}); }
  MouseSnapshot ReadMouse() override { return std::exchange(mouse, {.buttons = mouse.buttons}); }
  int OpenPads() override { return static_cast<int>(pads.size()); }
  std::optional<PadSnapshot> ReadPad(int pad) override { return pads.at(pad); }
  void ClosePads() override {}

  std::vector<KeyEvent> keyEvents;
  MouseSnapshot mouse;
  std::vector<std::optional<PadSnapshot>> pads;
};

}  // namespace platform::testing
