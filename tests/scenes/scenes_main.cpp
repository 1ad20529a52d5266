// Parts of the game on show by themselves, in the real shell. Start it where the packs are.
#include <filesystem>
#include <iostream>

#include "actors/characters/character_base.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/items/items.h"
#include "actors/items/object_manager.h"
#include "actors/weapons/weapon_catalogue.h"
#include "app/application.h"
#include "app/door_transition.h"
#include "app/globals.h"
#include "app/mode_switch.h"
#include "app/stage_exits.h"
#include "frontend/kestavar_content.h"
#include "frontend/save/stage_result.h"
#include "tests/scenes/character_gallery.h"
#include "tests/scenes/conversation_scene.h"
#include "tests/scenes/effect_gallery.h"
#include "tests/scenes/enemy_arena.h"
#include "tests/scenes/field_view.h"
#include "tests/scenes/script_scene.h"
#include "tests/scenes/virtual_pads.h"
#include "tests/scenes/weapon_range.h"
#include "tests/support/headless_game.h"
#include "tests/support/input_devices.h"
#include "tests/support/stage_scene.h"
#include "tests/support/story.h"
#include "tests/support/wait_until.h"

namespace {

using namespace ostrel_game;
using namespace test_support;

/// The stage scene's pads; none elsewhere.
std::optional<VirtualPads>& Pads() {
  // Empty until main fills it for the stage scene. The stage's everyFrame uses it unchecked, which
  // holds because that callback is installed for the same scene only.
  static std::optional<VirtualPads> pads;
  return pads;
}

/// The scenes' shell, whose stage leaves for the game's own screens: the result screen once it is
/// cleared, and the main menu after quitting.
struct SceneContent : TestContent {
  ModePtr BuildTitle(platform::GraphicsDevice& device) override {
    return frontend.BuildTitle(device);
  }
  ModePtr BuildMainMenu(platform::GraphicsDevice& device, bool twoPlayers) override {
    return frontend.BuildMainMenu(device, twoPlayers);
  }
  ModePtr BuildResult(platform::GraphicsDevice& device, bool twoPlayers,
                      const StageResult& result) override {
    return frontend.BuildResult(device, twoPlayers, result);
  }
  ModePtr BuildEnding(platform::GraphicsDevice& device, bool twoPlayers,
                      const StageResult& result) override {
    return frontend.BuildEnding(device, twoPlayers, result);
  }
  // Serves only as a builder of screens for the overrides above; whatever they leave out stays
  // with TestContent.
  KestavarContent frontend;
};

/// What a test asks of the stage by creating a file: "kill.cmd" strikes down every enemy and
/// spawner of the field as a special attack would, "items.cmd" puts three weapon items where
/// player 1 stands.
void ApplyStageCommands(StageScene& stage) {
  // The removal is the test as well: it returns true only if the file was there, so a command runs
  // once for each time the file is created.
  if (std::filesystem::remove("kill.cmd")) {
    constexpr int kDeadly = 1 << 20;
    for (const auto& group : stage.Enemies().Groups()) {
      // A group may be without a leader, so the pointer is checked before the blow.
      if (group->GetLeader()) group->GetLeader()->HitByCharacterAttack(kDeadly);
      for (const auto& member : group->Members()) member->HitByCharacterAttack(kDeadly);
    }
    for (const auto& spawner : stage.Enemies().SpawnObjects()) {
      spawner->HitByCharacterAttack(kDeadly);
    }
  }
  if (std::filesystem::remove("items.cmd")) {
    // Needs at least one player in the stage. The three items share this one point, in pixels.
    const platform::Vec2 at = stage.GetPlayers().front()->GetBody()->GetPositionPixels();
    for (int i = 0; i < 3; ++i) stage.Objects().Add(std::make_shared<WeaponItem>(), at.x, at.y, 0);
  }
}

/// Prints what player 1 does, a line for each event.
void PrintInput() {
  const std::string pressed = KeysIn(KeyState::Pressed, 0);
  const std::string released = KeysIn(KeyState::Released, 0);
  // Right counts as positive and left as negative: 0.75 to the right prints 0.75, 0.5 to the left
  // prints -0.5, and equal amounts cancel and print nothing.
  const float turn = GetPlayerKeyState(LogicalKey::ViewRight, 0).amount -
                     GetPlayerKeyState(LogicalKey::ViewLeft, 0).amount;
  // std::endl flushes, so a process reading the output gets the line at once and not when a buffer
  // fills.
  if (!pressed.empty()) std::cout << "pressed " << pressed << std::endl;
  if (!released.empty()) std::cout << "released " << released << std::endl;
  if (turn != 0) std::cout << "turn " << turn << std::endl;
}

/// Shuts the doors and loads the scene, for as long as a file "hold" exists.
ModePtr LeaveFor(const ModePtr& self, const std::function<ModePtr()>& scene) {
  // The first mode comes back here on its updates until the doors have stopped, so CloseDoors is
  // called repeatedly and the scene is handed over only afterwards.
  CloseDoors();
  if (DoorTransition.moving) return self;
  // The scene is captured by copy because the builder is passed on to HandOver and must not depend
  // on this call's reference. Waiting inside the builder prolongs the loading, not the closing of
  // the doors.
  const auto build = [scene] {
    WaitUntil([] { return !std::filesystem::exists("hold"); });
    return scene();
  };
  return HandOver(build, {.openDoors = true});
}

/// "field BASE [EVENT...] [@ COLUMN ROW ANGLE]": the whole map, or a player's view from a cell.
std::function<ModePtr()> FieldScene(const std::vector<std::string>& arguments) {
  // For example "a b @ 12 30 1.5" gives the maps a and b and a camera at column 12, row 30, angle
  // 1.5. Without the "@" part the camera keeps its column of -1, which shows the whole map.
  std::vector<std::string> maps;
  FieldView::Camera camera;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The bound makes sure that three values follow: with "@" at index 2 there must be six
    // arguments. std::stof throws on text that is no number.
    if (arguments[i] == "@" && i + 3 < arguments.size()) {
      camera = {std::stof(arguments[i + 1]), std::stof(arguments[i + 2]),
                std::stof(arguments[i + 3])};
      break;
    }
    maps.push_back(arguments[i]);
  }
  return [maps, camera]() -> ModePtr {
    // The first name is the base map; the others become the event maps, in the order given.
    return BuildMode<FieldView>(maps.front(),
                                std::vector<std::string>(maps.begin() + 1, maps.end()), camera);
  };
}

/// "result STAGE DIFFICULTY ITEMS" and "ending": the screens after a cleared stage.
std::function<ModePtr()> AfterStageScene(const std::string& scene,
                                         const std::vector<std::string>& arguments) {
  // In the order of the command's arguments: stage 6, difficulty 1 and 3 items. The ending takes
  // no arguments and is shown with these.
  StageResult result{6, 1, 3};
  if (scene == "result") {
    // main has already checked that there are three arguments, but not that they are numbers;
    // std::stoi throws if one is not.
    result = {std::stoi(arguments[0]), std::stoi(arguments[1]), std::stoi(arguments[2])};
  }
  return [scene, result]() -> ModePtr {
    // The exits and the device are looked up when the builder runs, not when it is made.
    return scene == "result" ? MainStageExits->BuildResult(*MainDevice, false, result)
                             : MainStageExits->BuildEnding(*MainDevice, false, result);
  };
}

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc >= 2 ? argv[1] : "";
  // The minimum keeps the start within argv: with no scene named, argc is 1 and the range is
  // empty; with argc 4 it holds argv[2] and argv[3].
  const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
  const bool isField = scene == "field" && !arguments.empty();
  const bool isConversation = scene == "conversation";
  const bool isStage =
      scene == "stage" && arguments.size() == 1 && (arguments[0] == "1" || arguments[0] == "2");
  // Accepts exactly one character from 1 to 6, which lets the scene turn it into a number by
  // subtracting '0'.
  const bool isScript = scene == "script" && arguments.size() == 1 && arguments[0].size() == 1 &&
                        arguments[0][0] >= '1' && arguments[0][0] <= '6';
  const bool isAfterStage =
      (scene == "result" && arguments.size() == 3) || (scene == "ending" && arguments.empty());
  // The scenes in this inner list take no arguments, so "effects x" has an argc of 3 and ends in
  // the usage text. A new scene has to be let through here and given a branch in onUpdate.
  if (!isField && !isConversation && !isAfterStage && !isStage && !isScript &&
      (argc != 2 || (scene != "effects" && scene != "characters" && scene != "weapons" &&
                     scene != "input" && scene != "enemies" && scene != "bosses"))) {
    std::cerr << "usage: kestavar-scenes effects|characters|weapons|enemies|bosses|input|"
                 "conversation [FILE...]|"
                 "field BASE [EVENT...] [@ COLUMN ROW ANGLE]|result STAGE DIFFICULTY ITEMS|"
                 "ending|stage 1|2|script 1..6\n";
    return 2;
  }
  SceneContent content;
  if (isAfterStage || isStage || isScript) {
    content.onLoadWeapons = [] { return LoadWeaponTextures(GetWeaponCatalogue()); };
  }
  // Captures by reference, which holds because the content, the scene name and the arguments live
  // in main until RunApplication has returned. A branch is taken again on later updates while
  // LeaveFor still returns the first mode; only "input" falls through to the end.
  content.firstMode->onUpdate = [&]() -> ModePtr {
    if (scene == "effects") {
      return LeaveFor(content.firstMode, [] { return std::make_shared<EffectGallery>(); });
    }
    if (isField) return LeaveFor(content.firstMode, FieldScene(arguments));
    if (scene == "characters") {
      return LeaveFor(content.firstMode, [] { return std::make_shared<CharacterGallery>(); });
    }
    if (isConversation) {
      std::vector<std::string> files = arguments;
      // With no files named, the built-in list is shown.
      if (files.empty()) files.assign(std::begin(kConversationFiles), std::end(kConversationFiles));
      return LeaveFor(content.firstMode, [files] { return BuildMode<ConversationScene>(files); });
    }
    if (isAfterStage) return LeaveFor(content.firstMode, AfterStageScene(scene, arguments));
    if (isStage) {
      const bool twoPlayers = arguments[0] == "2";
      return LeaveFor(content.firstMode, [twoPlayers]() -> ModePtr {
        auto stage = std::make_shared<StageScene>(*MainDevice, twoPlayers);
        if (Failed(stage->Init())) return nullptr;
        // Captures the plain pointer: a shared pointer to the stage inside the stage's own
        // callback would be a cycle that keeps it alive for good.
        stage->everyFrame = [scene = stage.get()] {
          Pads()->ApplyCommands("pad.cmd");
          ApplyStageCommands(*scene);
        };
        return stage;
      });
    }
    if (isScript) {
      const int stage = arguments[0][0] - '0';
      return LeaveFor(content.firstMode,
                      [stage]() -> ModePtr { return ScriptScene::Build(*MainDevice, stage); });
    }
    if (scene == "weapons") {
      return LeaveFor(content.firstMode, [] { return BuildMode<WeaponRange>(); });
    }
    if (scene == "enemies" || scene == "bosses") {
      const auto show = scene == "enemies" ? EnemyArena::Show::Enemies : EnemyArena::Show::Bosses;
      return LeaveFor(content.firstMode, [show] { return BuildMode<EnemyArena>(show); });
    }
    // Printed on the one update where the count is 1, before any input is reported.
    if (content.firstMode->updates == 1) std::cout << "ready" << std::endl;
    PrintInput();
    return content.firstMode;
  };
  if (Failed(InitProgram())) return 1;
  // The pads are attached between this call and RunApplication, because they have to exist before
  // the game's input starts. In "pad.cmd" the second pad has the number 1, as they count from 0.
  const auto system = platform::CreateSystem();
  // Player 1 keeps the keyboard and the mouse; a test drives player 2 on the second pad.
  if (isStage) Pads().emplace(2);
  // The exit code is 0 after a good run, 1 if the start or the run failed, and 2 for wrong
  // arguments.
  return Succeeded(RunApplication(*system, content)) ? 0 : 1;
}
