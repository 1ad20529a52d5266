/*
 * Creates virtual SDL controllers and moves their axes and buttons as a command file says. The
 * order of creation gives the pad numbers used in the file.
 */
#include "tests/scenes/virtual_pads.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test_support {

VirtualPads::VirtualPads(int count) {
  for (int i = 0; i < count; ++i) {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    // A trigger's rest is the lowest axis value; 0 would read as half pressed.
    for (const int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
      SDL_JoystickSetVirtualAxis(pad, trigger, SDL_JOYSTICK_AXIS_MIN);
    }
    pads_.push_back(pad);
  }
}

void VirtualPads::ApplyCommands(const std::string& path) {
  std::ifstream file(path);
  if (!file) return;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string kind;
    std::size_t pad = 0;
    int control = 0;
    int value = 0;
    // Incomplete lines and unknown pad numbers are skipped, and the rest of the file still
    // applies.
    if (!(words >> kind >> pad >> control >> value) || pad >= pads_.size()) continue;
    if (kind == "axis") {
      SDL_JoystickSetVirtualAxis(pads_[pad], control, static_cast<Sint16>(value));
    } else if (kind == "button") {
      SDL_JoystickSetVirtualButton(pads_[pad], control, static_cast<Uint8>(value));
    }
  }
  // Closed first, because Windows refuses to delete a file that is open this way.
  file.close();
  std::filesystem::remove(path);
}

}  // namespace test_support
