// A tuning file turned into what reads it: the catalogue, each weapon's section, and a few frames
// of firing and reloading; the difficulty tables; the three characters and every enemy, built
// and played for a few frames; all in a stage over the game's own pictures.
#include <cmath>

#include "actors/characters/create_character.h"
#include "actors/enemies/create_enemy.h"
#include "actors/weapons/weapon_catalogue.h"
#include "actors/weapons/weapon_factory.h"
#include "engine/difficulty.h"
#include "engine/input/devices.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/stage_world.h"

namespace {

using namespace ostrel_game;

CharacterStage LentBy(fuzzing::StageWorld& stage, std::int32_t difficulty = 1) {
  return {.world = stage.world.get(),
          .effects = &stage.effects,
          .bullets = &stage.bullets,
          .objects = &stage.objects,
          .sharedMaxHitPoint = &stage.sharedMax,
          .difficulty = difficulty};
}

/// A character of the game's own tuning, to carry the weapons.
CharacterBase& Owner(fuzzing::StageWorld& stage) {
  static const std::shared_ptr<CharacterBase> owner = [&stage] {
    auto character = CreateCharacter({}, 0, LentBy(stage));
    Require(character && Succeeded(character->Initialize()));
    character->SetPosition(640, 360);
    return character;
  }();
  return *owner;
}

/// What the panel and the reload gauge show stays within what they can draw.
void RequireSound(const WeaponBase& weapon) {
  Require(weapon.AmmoMax() >= 0 && weapon.Ammo() >= 0 && weapon.Ammo() <= weapon.AmmoMax());
  Require(weapon.ReloadTime() >= 0);
  const float progress = weapon.ReloadProgress();
  Require(std::isfinite(progress) && progress >= 0 && progress <= 1);
}

/// Holds the trigger for a while, then reloads, as a player would.
void Use(WeaponBase& weapon, fuzzing::StageWorld& stage) {
  Require(Succeeded(weapon.Init()));
  RequireSound(weapon);
  for (int frame = 0; frame < 8; ++frame) {
    weapon.Update(frame < 5 ? KeyState::Held : KeyState::Released, {640, 330}, 0.5f, true);
    stage.world->Step();
    stage.bullets.Update();
    RequireSound(weapon);
  }
  weapon.StartReload();
  for (int frame = 0; frame < 3; ++frame) {
    weapon.Update(KeyState::Up, {640, 330}, 0.5f, true);
    RequireSound(weapon);
  }
}

void UseEveryWeapon(const ParameterFile& file, fuzzing::StageWorld& stage) {
  CharacterBase& owner = Owner(stage);
  const WeaponCatalogue catalogue = BuildWeaponCatalogue(file);
  for (int index = 0; index < kWeaponKindCount; ++index) {
    const auto kind = static_cast<WeaponKind>(index);
    for (const WeaponInfo& entry : catalogue[kind]) {
      const auto weapon =
          CreateWeapon(catalogue, kind, entry.number, owner, stage.bullets, stage.effects, file);
      Require(weapon != nullptr);
      Use(*weapon, stage);
    }
  }
}

/// Every difficulty's factors are the file's numbers, which a reader never lets be other than
/// finite.
void ReadEveryDifficulty(const ParameterFile& file) {
  for (std::int32_t difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
    const DifficultyLevel level = ReadDifficulty(difficulty, file);
    Require(level.difficulty == difficulty && std::isfinite(level.enemyHitpointMagni) &&
            std::isfinite(level.enemyAttackPowerMagni));
  }
}

constexpr int kActorFrames = 24;
constexpr std::int32_t kEnemyTypeCount = 6;

bool Finite(platform::Vec2 at) { return std::isfinite(at.x) && std::isfinite(at.y); }

/// What the HUD draws of a character stays within what it can show, and its body in the world.
void RequireSound(const CharacterBase& character, const fuzzing::StageWorld& stage) {
  Require(character.HitPoint() <= std::max<std::uint32_t>(stage.sharedMax.value, 1));
  Require(character.MortalAttackStock() >= 0 &&
          character.MortalAttackStock() <= std::max(character.MortalAttackStockMax(), 0));
  Require(character.GetBody() && character.GetBody()->Get() &&
          character.GetBody()->Get()->GetWorld() == &stage.world->World());
  const b2Body& body = *character.GetBody()->Get();
  Require(Finite(box2d::ToPixels(body.GetPosition())) && std::isfinite(body.GetAngle()));
}

/// Every body of the world stands somewhere: Box2D cannot hold one at an infinite place.
void RequireEveryBodyPlaced(const fuzzing::StageWorld& stage) {
  for (const b2Body* body = stage.world->World().GetBodyList(); body; body = body->GetNext()) {
    Require(Finite(box2d::ToPixels(body->GetPosition())) && std::isfinite(body->GetAngle()));
  }
}

/// Player 1's keys on this frame: walking, firing, dodging, the special attack, a reload.
void Press(fuzzing::StageWorld& stage, int frame) {
  auto& input = stage.system.input;
  input.keyEvents.push_back({platform::ScanCode::D, frame < 12});
  input.keyEvents.push_back({platform::ScanCode::W, frame >= 6});
  input.keyEvents.push_back({platform::ScanCode::Space, frame % 8 == 3});
  input.keyEvents.push_back({platform::ScanCode::R, frame == 20});
  input.mouse.buttons[0] = frame % 3 != 0;
  input.mouse.buttons[1] = frame % 10 == 1;
}

/// The three characters and every enemy of the file, played together for a few frames.
void PlayActors(const ParameterFile& file, fuzzing::StageWorld& stage, std::int32_t difficulty) {
  const DifficultyLevel level = ReadDifficulty(difficulty, file);
  // As a stage that was given a maximum, for this input only.
  stage.sharedMax.value = 1000;
  EnemyBase::Players players;
  for (const CharacterKind kind :
       {CharacterKind::Kappa, CharacterKind::Yuko, CharacterKind::Hina}) {
    auto& character = players.emplace_back(
        CreateCharacter({.character = kind}, 0, LentBy(stage, difficulty), file));
    Require(character && Succeeded(character->Initialize()));
    character->SetPosition(400 + 200 * static_cast<float>(players.size()), 500);
  }
  std::vector<std::shared_ptr<EnemyBase>> enemies;
  for (std::int32_t type = 0; type < kEnemyTypeCount; ++type) {
    enemies.push_back(CreateEnemy(static_cast<EnemyType>(type), level, *stage.world,
                                  stage.enemyBullets, stage.effects, stage.objects,
                                  {200 + 180 * static_cast<float>(type), 200}, file));
    Require(enemies.back() != nullptr);
  }
  for (int frame = 0; frame < kActorFrames; ++frame) {
    Press(stage, frame);
    UpdateInputDevices();
    stage.world->Step();
    stage.bullets.Update();
    stage.enemyBullets.Update();
    for (auto& enemy : enemies) {
      if (!enemy) continue;
      if (enemy->HitPoint() > 0) {
        for (const auto& player : players) player->OfferLockOnTarget(enemy);
      }
      Require(Finite(enemy->Position()));
      // An enemy that has ended goes, as its group would drop it.
      if (!enemy->Update(players)) enemy.reset();
    }
    for (const auto& player : players) {
      player->Update();
      RequireSound(*player, stage);
    }
    stage.objects.Update();
    stage.effects.Update();
    RequireEveryBodyPlaced(stage);
  }
  stage.sharedMax.value = 0;
}

}  // namespace

void Fuzz(std::string_view bytes) {
  static fuzzing::StageWorld& stage = *new fuzzing::StageWorld();
  [[maybe_unused]] static const fuzzing::HeldPacks& held = *new fuzzing::HeldPacks();
  [[maybe_unused]] static const bool input = (InitInputDevices(stage.system.input), true);
  const ParameterFile file(bytes);
  if (!file.Error().empty()) return;  // The game does not start; its box names the line.
  BindTunables(file);
  UseEveryWeapon(file, stage);
  ReadEveryDifficulty(file);
  PlayActors(file, stage, static_cast<std::int32_t>(bytes.size() % kDifficultyCount));
  // Empties the lists as a stage start does.
  Require(Succeeded(stage.bullets.LoadResources()) &&
          Succeeded(stage.enemyBullets.LoadResources()));
  Require(Succeeded(stage.objects.LoadResources()));
  stage.effects.Clear();
}
