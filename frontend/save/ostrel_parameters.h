#pragma once

#include <array>
#include <cstdint>

#include "actors/characters/player_setup.h"
#include "engine/difficulty.h"
#include "engine/input/logical_key.h"

namespace ostrel_game {

/// Scenario s is stage s + 1.
inline constexpr std::int32_t kScenarioCount = 6;

/// Far above what HP-up items can reach in play, and far enough below 2^31 for them to add to.
inline constexpr std::int32_t kSavedMaxHitPointLimit = 1'000'000;

namespace UserData {

/// The players' progress. A new one is the progress of somebody who has never played.
struct OstrelParameters {
  /// Shared by both players and carried from stage to stage.
  std::int32_t maxHitPoint = 1000;
  std::array<std::int32_t, kCharacterKindCount> characterLevel{};
  std::array<std::int32_t, kCharacterKindCount> characterExp{};
  /// By kind, then number.
  std::array<std::array<bool, kWeaponNumberCount>, kWeaponKindCount> weaponObtained{};
  /// By scenario, then difficulty.
  std::array<std::array<bool, kDifficultyCount>, kScenarioCount> scenarioCleared{};
  std::array<bool, kScenarioCount> scenarioOpen{true};
  // What each player last chose.
  std::array<WeaponKind, kPlayerCount> playerWeaponKind{};
  std::array<std::int32_t, kPlayerCount> playerWeaponNumber{};
  std::array<CharacterKind, kPlayerCount> playerCharacter{CharacterKind::Kappa,
                                                          CharacterKind::Yuko};

  /// Hands the members to `archive` in the file's order, until it returns false. Saves already on
  /// players' disks depend on that order.
  template <class Record, class Archive>
  static bool serialize(Record& record, Archive& archive) {
    return archive(record.maxHitPoint) && archive(record.characterLevel) &&
           archive(record.characterExp) && archive(record.playerCharacter) &&
           archive(record.scenarioOpen) && archive(record.playerWeaponKind) &&
           archive(record.playerWeaponNumber) && archive(record.weaponObtained) &&
           archive(record.scenarioCleared);
  }

  bool operator==(const OstrelParameters&) const = default;
};

}  // namespace UserData
}  // namespace ostrel_game
