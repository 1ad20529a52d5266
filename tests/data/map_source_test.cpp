/*
 * Compiles map sources held in strings and checks the text that comes back cell by cell. The
 * loader passed to the compiler serves one base map from memory, so event maps can build on it
 * without touching the disk. Each output number carries an object code above its low eight bits
 * and a chip index within them, and the tests take the two apart by shifting and masking.
 */
#include "tools/map_source.h"

#include <gmock/gmock.h>

#include <map>
#include <stdexcept>

#include "tools/map_chips.h"

namespace tools {
namespace {

const std::string kBase =
    "; a pond in a meadow\n"
    "base\n"
    "legend\n"
    "# thicket wall\n"
    ". grass\n"
    "~ water wall\n"
    "1 grass start1\n"
    "grid\n"
    "#####\n"
    "#.~.#\n"
    "#~~~#\n"
    "#1~.#\n"
    "#####\n";

// The loader knows the single path maps/pond.map and throws for others, which is what makes the
// source naming missing.map fail.
std::string Compile(const std::string& source) {
  return CompileMap(source, "maps", [](const std::filesystem::path& path) -> std::string {
    if (path == std::filesystem::path("maps") / "pond.map") return kBase;
    throw std::runtime_error("no " + path.string());
  });
}

std::vector<std::string> Row(const std::string& text, int row, const std::string& separator) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // Compiled text has no newline after its last row, so the loop above leaves that row for this
  // line.
  lines.push_back(text.substr(start));
  std::vector<std::string> cells;
  std::string line = lines.at(row);
  for (std::size_t at; (at = line.find(separator)) != std::string::npos;) {
    cells.push_back(line.substr(0, at));
    line.erase(0, at + separator.size());
  }
  cells.push_back(line);
  return cells;
}

TEST(MapSourceTest, ABaseMapWritesObjectAndChipOfEveryCell) {
  const std::string map = Compile(kBase);
  EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 4);
  const auto row = Row(map, 3, ", ");
  ASSERT_EQ(row.size(), 5u);
  const int thicket = std::stoi(row[0]);
  // Object code 1 is the wall. The thicket may use more than one chip, so the low byte is checked
  // for membership in the family.
  EXPECT_EQ(thicket >> 8, 1);
  EXPECT_THAT(FindChipFamily("thicket")->indices, ::testing::Contains(thicket & 0xFF));
  EXPECT_EQ(std::stoi(row[1]) >> 8, 2);
  // The foot of the cross meets grass east and west, and the thicket south.
  EXPECT_EQ(std::stoi(row[2]), 1 << 8 | (chip_index::Water + (2 | 4 | 8)));
  // The middle of the cross meets other ground only at its corners: it shows the first.
  EXPECT_EQ(std::stoi(Row(map, 2, ", ")[2]), 1 << 8 | (chip_index::Water + kEdgeSets + 0));
}

TEST(MapSourceTest, AnEventMapPlacesOnlyWhatDiffersFromItsBaseMap) {
  const std::string map = Compile(
      "event over pond.map\n"
      "legend\n"
      "g group\n"
      "m marker\n"
      "grid\n"
      "#####\n"
      "#g~m#\n"
      "#~~~#\n"
      "#1~.#\n"
      "#####\n");
  // 1024 is 4 << 8 and 1280 is 5 << 8: an object is written with chip 0, and a cell that matches
  // the base map becomes 0.
  EXPECT_THAT(Row(map, 1, ","), ::testing::ElementsAre("0", "1024", "0", "1280", "0"));
  EXPECT_THAT(Row(map, 3, ","), ::testing::ElementsAre("0", "0", "0", "0", "0"));
}

TEST(MapSourceTest, FaultsInASourceStopTheBuild) {
  // In order: an undeclared grid symbol, an unknown chip family, an unknown object word, a symbol
  // declared twice, rows of unequal length, no grid, a grid smaller than its base map, a missing
  // base map and an unknown heading.
  const std::string kFaulty[] = {
      "base\nlegend\n. grass\ngrid\n.x\n",
      "base\nlegend\n. lava\ngrid\n.\n",
      "base\nlegend\n. grass teleport\ngrid\n.\n",
      "base\nlegend\n. grass\n. grass\ngrid\n.\n",
      "base\nlegend\n. grass\ngrid\n..\n.\n",
      "base\nlegend\n. grass\n",
      "event over pond.map\nlegend\ng group\ngrid\ng\n",
      "event over missing.map\nlegend\ngrid\n.\n",
      "map\nlegend\ngrid\n.\n",
  };
  for (const std::string& source : kFaulty) {
    EXPECT_THROW(Compile(source), std::runtime_error) << source;
  }
}

}  // namespace
}  // namespace tools
