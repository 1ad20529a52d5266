/*
 * Builds a weapon catalogue from arbitrary bytes and checks the order and range of each kind's
 * entries. It then requires that no query for obtainable weapons finds more than the catalogue
 * holds.
 */
#include "actors/weapons/weapon_catalogue.h"
#include "engine/parameter_file.h"
#include "platform/debug_output.h"
#include "tests/fuzz/fuzz_target.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  // Left-out weapons are reported, which would only slow the search down.
  static const bool quiet = (platform::SetDebugSink([](std::string_view) {}), true);
  Require(quiet);
  const WeaponCatalogue catalogue = BuildWeaponCatalogue(ParameterFile(bytes));
  std::size_t entries = 0;
  for (int index = 0; index < kWeaponKindCount; ++index) {
    const auto kind = static_cast<WeaponKind>(index);
    // Starting at -1 admits number 0, and the strict comparison below rules out duplicates: a 3
    // after a 3 aborts.
    int previous = -1;
    for (const WeaponInfo& entry : catalogue[kind]) {
      Require(entry.kind == kind && entry.number > previous && entry.number < kWeaponNumberCount);
      Require(kind != WeaponKind::Special || entry.number < 20);
      for (const auto& stages : entry.gettableStage) Require(stages != nullptr);
      previous = entry.number;
      ++entries;
    }
  }
  // Runs one past both ends of the difficulties, so -1 and kDifficultyCount must also give a
  // bounded result.
  for (int difficulty = -1; difficulty <= kDifficultyCount; ++difficulty) {
    for (int stage = 0; stage <= 7; ++stage) {
      Require(FindObtainableWeapons(catalogue, stage, difficulty).size() <= entries);
    }
  }
}
