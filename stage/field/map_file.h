#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrel_game {

/// One cell of a map file: the chip kind in the low byte, the object code in the high byte.
using MapCell = std::uint16_t;

inline constexpr int kMapCellSide = 64;

constexpr std::uint8_t ChipKindOf(MapCell cell) { return static_cast<std::uint8_t>(cell & 0xFF); }
constexpr std::uint8_t ObjectCodeOf(MapCell cell) { return static_cast<std::uint8_t>(cell >> 8); }

/// What the high byte of a cell places.
namespace MapObjectCode {
inline constexpr std::uint16_t Nothing = 0;
inline constexpr std::uint16_t InvisibleWall = 1;
inline constexpr std::uint16_t Player1Start = 2;
inline constexpr std::uint16_t Player2Start = 3;
inline constexpr std::uint16_t GeneralGroup = 4;
inline constexpr std::uint16_t Marker = 5;
inline constexpr std::uint16_t SubordinateGroup = 6;
inline constexpr std::uint16_t SpawnObject = 7;
inline constexpr std::uint16_t ProvisionalWall = 8;
inline constexpr std::uint16_t SnowBurstGroup = 9;
inline constexpr std::uint16_t SnowFanGroup = 10;
inline constexpr std::uint16_t BossMarker = 11;
}  // namespace MapObjectCode

/// The two kinds of map file differ only in what separates their cells.
enum class MapFileKind {
  /// Comma and space; a tab spoils its cell.
  Base,
  /// Comma and tab; a space spoils its cell.
  Event,
};

/// A decimal number from 0 to 65535, with an optional sign (minus counts down from 65536).
/// Anything else, a carriage return included, reads as 0.
MapCell ReadMapCell(std::string_view token);

/// Row n is line n of the text; rows may differ in length, and a final line feed adds an empty row.
std::vector<std::vector<MapCell>> ReadMapCells(std::string_view text, MapFileKind kind);

/// The centre of cell (column, row) in pixels.
constexpr float CellCentre(int index) {
  return static_cast<float>(index) * kMapCellSide + kMapCellSide / 2.0f;
}

}  // namespace ostrel_game
