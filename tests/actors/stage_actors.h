#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/characters/character_base.h"
#include "actors/characters/character_stage.h"
#include "actors/effects/effect_list.h"
#include "actors/items/object_manager.h"
#include "engine/input/devices.h"
#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"
#include "stage/physics/box2d_manager.h"
#include "tests/support/headless_game.h"

namespace test_support {

/// The game's tuning with some keys ("Section.Key") given other values.
inline std::string TuningWith(const std::map<std::string, std::string>& overrides) {
  varnellibrary::LoadedFile file;
  varnellibrary::LoadFileFromPacks(ostrel_game::ParameterFile::kPath, file);
  std::istringstream lines{std::string(file.Bytes())};
  std::string text;
  std::string section;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("[")) section = line.substr(1, line.find(']') - 1);
    const auto equals = line.find('=');
    if (equals != std::string::npos && !line.starts_with(";")) {
      const auto value = overrides.find(section + "." + line.substr(0, equals));
      if (value != overrides.end()) line = line.substr(0, equals + 1) + value->second;
    }
    text += line + "\n";
  }
  return text;
}

/// What a stage gives its characters and objects: a world, the managers, loaded resources, the
/// game's tuning, and scripted input.
class StageActors : public HeadlessGame {
 public:
  StageActors() {
    EXPECT_EQ(Start(), S_OK);
    Tune({});
    system.input.pads.assign(2, platform::PadSnapshot{});
    ostrel_game::InitInputDevices(system.input);
    EXPECT_EQ(bullets.LoadResources(), S_OK);
    EXPECT_EQ(objects.LoadResources(), S_OK);
  }
  ~StageActors() {
    players.clear();
    ostrel_game::ReleaseInputDevices();
  }

  /// Binds the tunables again, with these keys changed.
  static void Tune(const std::map<std::string, std::string>& overrides) {
    ostrel_game::BindTunables(ostrel_game::ParameterFile(TuningWith(overrides)));
  }

  /// One world tick, in the stage's order, after the input of this frame is read.
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      ostrel_game::UpdateInputDevices();
      world->Step();
      bullets.Update();
      for (const auto& player : players) player->Update();
      objects.Update();
      effects.Update();
    }
  }

  /// What `CreateCharacter` is given: all of the above, at `difficulty`.
  ostrel_game::CharacterStage Lent(std::int32_t difficulty = 1) {
    return {.world = world.get(),
            .effects = &effects,
            .bullets = &bullets,
            .objects = &objects,
            .sharedMaxHitPoint = &sharedMax,
            .difficulty = difficulty};
  }

  void Key(platform::ScanCode key, bool down) { system.input.keyEvents.push_back({key, down}); }
  platform::PadSnapshot& Pad(int player) { return *system.input.pads.at(player); }

  std::shared_ptr<ostrel_game::box2d::Box2DManager> world =
      std::make_shared<ostrel_game::box2d::Box2DManager>();
  ostrel_game::EffectList effects;
  ostrel_game::CharacterBulletManager bullets{*world, effects};
  ostrel_game::ObjectManager objects{world.get(), &effects, &bullets};
  ostrel_game::SharedMaxHitPoint sharedMax{1000};
  std::vector<std::shared_ptr<ostrel_game::CharacterBase>> players;
};

}  // namespace test_support
