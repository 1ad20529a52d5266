#pragma once

#include <cstdint>

namespace ostrel_game {

/// Which enemy `CreateEnemy` makes. Maps, spawners and the snow spirit name their enemies by it;
/// any other value makes nothing.
enum class EnemyType : std::int32_t {
  GeneralEnemy = 0,
  MedamaEnemy = 1,
  MedamasUbordinateEnemy = 2,
  /// Fires bursts of three shots a frame.
  SnowSlaveBurst = 3,
  /// Fires fans of shots from points around itself.
  SnowSlaveFan = 4,
  SiraYukiEnemy = 5,
};

}  // namespace ostrel_game
