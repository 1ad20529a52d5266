#pragma once

#include <cstdint>

namespace ostrel_game {

enum class WeaponKind : std::int32_t { AssaultRifle, ShotGun, RocketLauncher, Missile, Special };

inline constexpr std::int32_t kWeaponKindCount = 5;
/// Weapons are numbered from 0 within their kind.
inline constexpr std::int32_t kWeaponNumberCount = 100;

}  // namespace ostrel_game
