#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/input.h"

namespace platform {

/// One pad. A model SDL knows is rearranged so that the default key configuration suits it; any
/// other is reported in its own numbering.
class SdlPad {
 public:
  explicit SdlPad(int deviceIndex);

  bool IsOpen() const { return joystick_ != nullptr; }
  /// Nothing once the pad is unplugged.
  std::optional<PadSnapshot> Read() const;

 private:
  std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> joystick_;
  std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller_;
  PadSnapshot atStart_;
};

}  // namespace platform
