/*
 * Compiles the text of a map source into rows of numbers, one for each cell. Parse turns the text
 * into a legend and a grid and checks their form; CompileBase then packs each cell's object and
 * chip into one number, while CompileEvent compares the grid with that of its base map and writes
 * objects alone. Both look characters up through EntryAt and format through Write. Faults in the
 * source are thrown as runtime errors, those on a particular line by way of Fail.
 */
#include "tools/map_source.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/canvas.h"
#include "tools/map_chips.h"

namespace tools {
namespace {

// The numbers go into the map file, shifted above the chip's eight bits. 0 is left out because it
// stands for a cell without an object.
const std::map<std::string, int, std::less<>> kObjectCodes = {
    {"wall", 1},       {"start1", 2},      {"start2", 3},       {"group", 4},
    {"marker", 5},     {"subordinate", 6}, {"spawner", 7},      {"provisional", 8},
    {"snow-burst", 9}, {"snow-fan", 10},   {"boss-marker", 11},
};

// In an event map `chip` stays null, as its legend names objects only; `code` stays 0 when the
// entry names no object.
struct LegendEntry {
  const ChipFamily* chip = nullptr;
  int code = 0;
};

struct Source {
  bool isEvent = false;
  std::string base;
  std::map<char, LegendEntry> legend;
  std::vector<std::string> grid;
};

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

int ObjectCode(const std::string& name, int line) {
  const auto code = kObjectCodes.find(name);
  if (code == kObjectCodes.end()) Fail(line, "no object " + name);
  return code->second;
}

// `next` is where the object's name may stand: word 1 in an event map, word 2 after the chip in a
// base map. So "1 grass start1" gives chip family grass and code 2, and ". grass" leaves the code
// at 0.
LegendEntry ReadLegendEntry(const std::vector<std::string>& words, bool isEvent, int line) {
  LegendEntry entry;
  std::size_t next = 1;
  if (!isEvent) {
    if (words.size() < 2) Fail(line, "a legend entry needs a chip");
    entry.chip = FindChipFamily(words[1]);
    if (!entry.chip) Fail(line, "no chip " + words[1]);
    next = 2;
  }
  if (words.size() > next + 1) Fail(line, "too many words");
  if (words.size() == next + 1) entry.code = ObjectCode(words[next], line);
  return entry;
}

// Reads line by line through three parts that follow in order: header, legend, grid. The line
// "legend" is skipped wherever it stands before the grid, and "grid" ends the legend.
Source Parse(std::string_view text) {
  Source source;
  std::istringstream stream{std::string(text)};
  enum class Part { Header, Legend, Grid } part = Part::Header;
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    ++number;
    // Files with Windows line ends would otherwise carry a stray character at the end of each grid
    // row.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comes before the splitting into words, so that in the grid spaces and ';' count as cells;
    // only empty lines are dropped.
    if (part == Part::Grid) {
      if (!line.empty()) source.grid.push_back(line);
      continue;
    }
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with(';')) continue;
    if (part == Part::Header) {
      source.isEvent = words[0] == "event";
      if (source.isEvent && words.size() == 3 && words[1] == "over") {
        source.base = words[2];
      } else if (source.isEvent || words[0] != "base" || words.size() != 1) {
        Fail(number, "expected \"base\" or \"event over FILE\"");
      }
      part = Part::Legend;
    } else if (words[0] == "legend" && words.size() == 1) {
      continue;
    } else if (words[0] == "grid" && words.size() == 1) {
      part = Part::Grid;
    } else {
      if (words[0].size() != 1) Fail(number, "a legend entry starts with one character");
      // emplace keeps the first entry and reports false for a repeated character.
      if (!source.legend.emplace(words[0][0], ReadLegendEntry(words, source.isEvent, number))
               .second) {
        Fail(number, "the character " + words[0] + " appears twice");
      }
    }
  }
  if (source.grid.empty()) throw std::runtime_error("no grid");
  // Later code takes the width from the first row and indexes every row with it, so all must be
  // equally long.
  for (const std::string& row : source.grid) {
    if (row.size() != source.grid[0].size()) throw std::runtime_error("the grid is not square");
  }
  return source;
}

const LegendEntry& EntryAt(const Source& source, std::size_t row, std::size_t column) {
  const char symbol = source.grid[row][column];
  const auto entry = source.legend.find(symbol);
  if (entry == source.legend.end()) {
    throw std::runtime_error("row " + std::to_string(row) + ", column " + std::to_string(column) +
                             ": the character '" + symbol + "' is not in the legend");
  }
  return entry->second;
}

// Asks from the side of `family` alone: water lists the bridge and so has no shore beside it.
bool IsSameGround(const ChipFamily& family, const ChipFamily& other) {
  return &family == &other || std::ranges::find(family.joins, other.name) != family.joins.end();
}

// For base maps only, since it follows `chip`, which is null in an event map's legend.
int ChipAt(const Source& source, std::size_t row, std::size_t column) {
  const ChipFamily& family = *EntryAt(source, row, column).chip;
  if (!family.edged) {
    // The hash depends on the cell alone, so compiling again gives the same picture. A hash of 0.6
    // over grass's four slots gives 2.4, so slot 2, which is chip 2. The clamp below keeps the
    // slot in range should the product reach the size.
    const auto pick =
        static_cast<std::size_t>(Hash(static_cast<int>(column), static_cast<int>(row)) *
                                 static_cast<float>(family.indices.size()));
    return family.indices[std::min(pick, family.indices.size() - 1)];
  }
  // Beyond the map counts as the same ground, so water runs off the border without a shore. The
  // signed type lets row 0 less one be -1 instead of wrapping round.
  const auto differs = [&](long r, long c) {
    if (r < 0 || c < 0 || r >= static_cast<long>(source.grid.size()) ||
        c >= static_cast<long>(source.grid[0].size())) {
      return false;
    }
    const auto& neighbour =
        EntryAt(source, static_cast<std::size_t>(r), static_cast<std::size_t>(c));
    return !IsSameGround(family, *neighbour.chip);
  };
  const long r = static_cast<long>(row);
  const long c = static_cast<long>(column);
  // Water with other ground to the north and west gives 1 | 8 = 9, so chip 109.
  const int sides = (differs(r - 1, c) ? 1 : 0) | (differs(r, c + 1) ? 2 : 0) |
                    (differs(r + 1, c) ? 4 : 0) | (differs(r, c - 1) ? 8 : 0);
  if (sides != 0) return family.indices[0] + sides;
  // Reached only when all four sides match. The order is that of the corner chips, and the first
  // that differs wins: for water, the south-west alone gives 100 + 16 + 2 = 118.
  const long corners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  for (int corner = 0; corner < 4; ++corner) {
    if (differs(r + corners[corner][0], c + corners[corner][1])) {
      return family.indices[0] + kEdgeSets + corner;
    }
  }
  return family.indices[0];
}

std::string Write(const std::vector<std::vector<int>>& cells, std::string_view separator) {
  std::string text;
  for (std::size_t row = 0; row < cells.size(); ++row) {
    if (row > 0) text += '\n';
    for (std::size_t column = 0; column < cells[row].size(); ++column) {
      if (column > 0) text += separator;
      text += std::to_string(cells[row][column]);
    }
  }
  return text;
}

std::string CompileBase(const Source& source) {
  std::vector<std::vector<int>> cells(source.grid.size());
  for (std::size_t row = 0; row < source.grid.size(); ++row) {
    for (std::size_t column = 0; column < source.grid[row].size(); ++column) {
      // Object above, chip in the low eight bits: start1 on chip 1 is 2 * 256 + 1 = 513. A chip
      // must stay below 256 or it would spill into the object; the families reach 219.
      cells[row].push_back(EntryAt(source, row, column).code << 8 | ChipAt(source, row, column));
    }
  }
  return Write(cells, ", ");
}

std::string CompileEvent(const Source& source, const Source& base) {
  if (base.isEvent) throw std::runtime_error("an event map lies over a base map");
  if (base.grid.size() != source.grid.size() || base.grid[0].size() != source.grid[0].size()) {
    throw std::runtime_error("the grid differs in size from its base map's");
  }
  std::vector<std::vector<int>> cells(source.grid.size());
  for (std::size_t row = 0; row < source.grid.size(); ++row) {
    for (std::size_t column = 0; column < source.grid[row].size(); ++column) {
      // An unchanged cell is never looked up, so the event's legend can leave out the base map's
      // characters. A changed one needs an entry: a group, code 4, becomes 1024.
      const bool unchanged = source.grid[row][column] == base.grid[row][column];
      cells[row].push_back(unchanged ? 0 : EntryAt(source, row, column).code << 8);
    }
  }
  return Write(cells, ",");
}

}  // namespace

std::string CompileMap(std::string_view text, const std::filesystem::path& folder,
                       const ReadSource& read) {
  const Source source = Parse(text);
  if (!source.isEvent) return CompileBase(source);
  return CompileEvent(source, Parse(read(folder / source.base)));
}

}  // namespace tools
