#pragma once

#include <cstdint>

#include "actors/weapons/weapon_kind.h"

namespace ostrel_game {

enum class CharacterKind : std::int32_t { Kappa, Yuko, Hina };

inline constexpr std::int32_t kCharacterKindCount = 3;

/// What one player takes into a stage.
struct PlayerSetup {
  CharacterKind character = CharacterKind::Kappa;
  WeaponKind weaponKind = WeaponKind::AssaultRifle;
  std::int32_t weaponNumber = 0;
  std::int32_t level = 0;
  std::int32_t exp = 0;
};

}  // namespace ostrel_game
