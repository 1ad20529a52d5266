// Parts of the game on show by themselves, in the real shell. Start it where the packs are.
#include <filesystem>
#include <iostream>

#include "app/application.h"
#include "app/door_transition.h"
#include "app/mode_switch.h"
#include "tests/scenes/effect_gallery.h"
#include "tests/support/headless_game.h"
#include "tests/support/input_devices.h"
#include "tests/support/wait_until.h"

namespace {

using namespace ostrel_game;
using namespace test_support;

/// Prints what player 1 does, a line for each event.
void PrintInput() {
  const std::string pressed = KeysIn(KeyState::Pressed, 0);
  const std::string released = KeysIn(KeyState::Released, 0);
  const float turn = GetPlayerKeyState(LogicalKey::ViewRight, 0).amount -
                     GetPlayerKeyState(LogicalKey::ViewLeft, 0).amount;
  if (!pressed.empty()) std::cout << "pressed " << pressed << std::endl;
  if (!released.empty()) std::cout << "released " << released << std::endl;
  if (turn != 0) std::cout << "turn " << turn << std::endl;
}

/// Shuts the doors and loads the gallery, for as long as a file "hold" exists.
ModePtr LeaveForGallery(const ModePtr& self) {
  CloseDoors();
  if (DoorTransition.moving) return self;
  const auto build = [] {
    WaitUntil([] { return !std::filesystem::exists("hold"); });
    return std::make_shared<EffectGallery>();
  };
  return HandOver(build, {.openDoors = true});
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  if (scene != "effects" && scene != "input") {
    std::cerr << "usage: kestavar-scenes effects|input\n";
    return 2;
  }
  TestContent content;
  content.firstMode->onUpdate = [&]() -> ModePtr {
    if (scene == "effects") return LeaveForGallery(content.firstMode);
    if (content.firstMode->updates == 1) std::cout << "ready" << std::endl;
    PrintInput();
    return content.firstMode;
  };
  if (Failed(InitProgram())) return 1;
  return Succeeded(RunApplication(*platform::CreateSystem(), content)) ? 0 : 1;
}
