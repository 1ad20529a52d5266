#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/weapons/weapon_kind.h"
#include "engine/difficulty.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

/// One weapon of the catalogue, as the menus and the result screen show it. A copy takes its own
/// reference on the picture and shares the stage lists.
struct WeaponInfo {
  static constexpr std::size_t kPerformanceLines = 6;

  WeaponInfo();

  WeaponKind kind = WeaponKind::AssaultRifle;
  std::int32_t number = 0;
  /// Empty until `LoadWeaponTextures`.
  TextureHandle picture;
  /// The path inside the packs.
  std::string textureFile;
  /// CP932, as stored, like every text here.
  std::string name;
  std::string commentary;
  /// The lines of the performance panel: ammunition, reload time, shot interval, power, and two
  /// free lines.
  std::array<std::string, kPerformanceLines> performance;
  /// By `Difficulty`: the stages on which the weapon can be awarded.
  std::array<std::shared_ptr<std::vector<std::int32_t>>, kDifficultyCount> gettableStage;
};

}  // namespace ostrel_game
