#pragma once

#include <span>
#include <string_view>

// The chips of "data/texture/mapchips.png" by name, shared by the painter and the map compiler.
// A chip's index is also the chip kind a map cell names. The game puts ground chip 1 under the
// front chips 5 to 17 and ground chip 40 under the front chips 41 to 53.
namespace tools {

/// A shore, verge or bank: 16 chips from the first, one for each set of sides (bit 0 north, 1 east,
/// 2 south, 3 west) on which the neighbour is not of the same ground; then 4 chips for a cell
/// that meets other ground only at one corner (north-east, south-east, south-west, north-west).
inline constexpr int kEdgeSets = 16;
inline constexpr int kEdgeChips = kEdgeSets + 4;

struct ChipFamily {
  std::string_view name;
  /// The chips to choose from; for an edged ground, the first of its 16.
  std::span<const int> indices;
  bool edged = false;
  /// Other grounds that count as the same where they meet, such as a bridge over water.
  std::span<const std::string_view> joins = {};
};

namespace chip_index {
inline constexpr int Void = 0;
inline constexpr int Grass = 1;
inline constexpr int Snow = 40;
inline constexpr int Water = 100;
inline constexpr int Earth = 120;
inline constexpr int Paving = 140;
inline constexpr int SnowTrail = 160;
inline constexpr int Ice = 180;
inline constexpr int Frost = 200;
/// One past the last chip: the picture holds every kind a cell can name.
inline constexpr int Count = 260;
}  // namespace chip_index

/// Every family the maps may name, in no particular order.
std::span<const ChipFamily> ChipFamilies();
/// Null when there is no family of that name.
const ChipFamily* FindChipFamily(std::string_view name);

}  // namespace tools
