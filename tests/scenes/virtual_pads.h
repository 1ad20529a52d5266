#pragma once

#include <string>
#include <vector>

struct _SDL_Joystick;

namespace test_support {

/// Game pads that exist only in this process, for a test in another process to play with: it
/// writes lines into a file, which the scene applies and removes once a frame. A line is
/// "axis PAD AXIS VALUE" or "button PAD BUTTON 0|1", in SDL's numbering of a known pad.
class VirtualPads {
 public:
  /// Attaches `count` pads, their triggers at rest. Call it before the game's input starts.
  explicit VirtualPads(int count);
  VirtualPads(const VirtualPads&) = delete;
  VirtualPads& operator=(const VirtualPads&) = delete;

  void ApplyCommands(const std::string& path);

 private:
  std::vector<_SDL_Joystick*> pads_;
};

}  // namespace test_support
