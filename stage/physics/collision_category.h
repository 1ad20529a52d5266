#pragma once

#include <box2d/box2d.h>

#include <cstdint>

namespace ostrel_game::box2d {

/// A fixture's own category in the low half, the categories it meets in the high half. Two
/// fixtures collide only when each one's mask holds the other's category.
using FilterWord = std::uint32_t;

namespace CollisionCategory {

inline constexpr FilterWord Character = 0xFFFF'0001;
inline constexpr FilterWord CharacterBullet = 0xFFF9'0002;
inline constexpr FilterWord EnemyBullet = 0xFFF1'0004;
inline constexpr FilterWord Enemy = 0xFFFB'0008;
inline constexpr FilterWord InvisibleWall = 0xFFEF'0010;
inline constexpr FilterWord ProvisionalWall = 0xFFF9'0020;
inline constexpr FilterWord TurretSensor = 0x0008'0040;
inline constexpr FilterWord Item = 0x0001'0080;
inline constexpr FilterWord EnemySpawnObject = 0xFFFB'0100;

/// Kappa in the dash of his special attack: only walls and items.
inline constexpr FilterWord DashingCharacter = 0x00B0'0001;
/// Until it has left its shooter: no characters.
inline constexpr FilterWord CharacterBulletInsideShooter = 0xFFF8'0002;
/// Meets nothing.
inline constexpr FilterWord TurretBody = 0x0000'0001;

}  // namespace CollisionCategory

inline b2Filter ToFilter(FilterWord word, std::int16_t group) {
  b2Filter filter;
  filter.categoryBits = static_cast<std::uint16_t>(word);
  filter.maskBits = static_cast<std::uint16_t>(word >> 16);
  filter.groupIndex = group;
  return filter;
}

}  // namespace ostrel_game::box2d
