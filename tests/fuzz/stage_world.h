#pragma once

#include <array>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/characters/character_base.h"
#include "actors/characters/shared_max_hit_point.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/items/object_manager.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "stage/physics/box2d_manager.h"
#include "tests/support/headless_game.h"

namespace fuzzing {

inline constexpr int kStageCount = 6;

/// The maps and conversations of each stage in the registered packs, in order of name.
std::array<std::vector<std::string>, kStageCount> StageFiles();

/// Holds every picture and sound of the registered packs, so that what a target builds finds
/// them decoded and each input costs only what reads the fuzzed file.
struct HeldPacks {
  HeldPacks();

  std::list<ostrel_game::TextureHandle> pictures;
  std::list<ostrel_game::SoundHandle> sounds;
};

/// The working directory before the scratch directory of `HeadlessGame` replaced it.
struct FormerDirectory {
  std::filesystem::path path = std::filesystem::current_path();
};

/// What a stage gives its field: the game's packs and tuning, a world and the managers with their
/// resources loaded. Made once a process; the packs a target serves come and go with each input.
/// It gives the fuzzer its working directory back, where the corpus lies.
struct StageWorld : FormerDirectory, test_support::HeadlessGame {
  StageWorld();

  /// Puts these files in front of the game's packs until `Forget`.
  void Serve(const std::vector<tools::PackedFile>& files);
  void Forget();

  std::shared_ptr<ostrel_game::box2d::Box2DManager> world =
      std::make_shared<ostrel_game::box2d::Box2DManager>();
  ostrel_game::EffectList effects;
  ostrel_game::CharacterBulletManager bullets{*world, effects};
  ostrel_game::ObjectManager objects{world.get(), &effects, &bullets};
  ostrel_game::EnemyBulletManager enemyBullets{*world, effects};
  ostrel_game::EnemyManager enemies{{}, *world, enemyBullets, effects, objects};
  /// As a stage that was given no maximum: each character stands with 1.
  ostrel_game::SharedMaxHitPoint sharedMax;
  std::vector<std::shared_ptr<ostrel_game::CharacterBase>> players;

 private:
  std::filesystem::path served_;
};

}  // namespace fuzzing
