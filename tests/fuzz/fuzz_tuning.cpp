// A tuning file turned into weapons: the catalogue, each weapon's section, and a few frames of
// firing and reloading, in a stage over the game's own pictures.
#include <cmath>

#include "actors/characters/create_character.h"
#include "actors/weapons/weapon_catalogue.h"
#include "actors/weapons/weapon_factory.h"
#include "engine/parameter_file.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/stage_world.h"

namespace {

using namespace ostrel_game;

/// A character of the game's own tuning, to carry the weapons.
CharacterBase& Owner(fuzzing::StageWorld& stage) {
  static const std::shared_ptr<CharacterBase> owner = [&stage] {
    auto character = CreateCharacter({}, 0,
                                     {.world = stage.world.get(),
                                      .effects = &stage.effects,
                                      .bullets = &stage.bullets,
                                      .objects = &stage.objects,
                                      .sharedMaxHitPoint = &stage.sharedMax});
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

}  // namespace

void Fuzz(std::string_view bytes) {
  static fuzzing::StageWorld& stage = *new fuzzing::StageWorld();
  [[maybe_unused]] static const fuzzing::HeldPacks& held = *new fuzzing::HeldPacks();
  CharacterBase& owner = Owner(stage);
  const ParameterFile file(bytes);
  if (!file.Error().empty()) return;  // The game does not start; its box names the line.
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
  Require(Succeeded(stage.bullets.LoadResources()));  // Empties the list as a stage start does.
  stage.effects.Clear();
}
