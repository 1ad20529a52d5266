/*
 * Turns the text of a map file into rows of 16-bit cells. The text is cut at line feeds, each line
 * is cut at the separators of its kind, and each piece is read as a number. A piece that is no
 * number in range becomes 0 but keeps its place, so the cells after it do not shift.
 */
#include "stage/field/map_file.h"

namespace ostrel_game {
namespace {

constexpr std::uint32_t kCellLimit = 65535;

std::string_view SeparatorsOf(MapFileKind kind) {
  return kind == MapFileKind::Base ? std::string_view(", ") : std::string_view(",\t");
}

// A run of separators counts as one, so an empty field adds no cell: "1,,2" gives two cells, not
// three.
std::vector<MapCell> ReadLine(std::string_view line, std::string_view separators) {
  std::vector<MapCell> cells;
  std::size_t start = line.find_first_not_of(separators);
  while (start != std::string_view::npos) {
    const std::size_t end = line.find_first_of(separators, start);
    cells.push_back(ReadMapCell(line.substr(start, end - start)));
    if (end == std::string_view::npos) break;
    start = line.find_first_not_of(separators, end);
  }
  return cells;
}

}  // namespace

MapCell ReadMapCell(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  if (token.empty()) return 0;
  std::uint32_t value = 0;
  for (const char digit : token) {
    if (digit < '0' || digit > '9') return 0;
    value = value * 10 + static_cast<std::uint32_t>(digit - '0');
    // Checked at every digit, so that no length of digits can overflow.
    if (value > kCellLimit) return 0;
  }
  // A minus wraps within 16 bits: "-1" gives 65536 - 1 = 65535, and the mask turns the 65536 of
  // "-0" into 0.
  return static_cast<MapCell>(negative ? (kCellLimit + 1 - value) & kCellLimit : value);
}

std::vector<std::vector<MapCell>> ReadMapCells(std::string_view text, MapFileKind kind) {
  const std::string_view separators = SeparatorsOf(kind);
  std::vector<std::vector<MapCell>> rows;
  while (true) {
    const std::size_t end = text.find('\n');
    rows.push_back(ReadLine(text.substr(0, end), separators));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return rows;
}

}  // namespace ostrel_game
