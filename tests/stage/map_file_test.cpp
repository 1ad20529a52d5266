/*
 * Pins down how map text becomes 16-bit cells: lines become rows, separators that depend on the
 * kind of map cut a row into tokens, and each token becomes a number or 0. A cell then splits into
 * a chip kind and an object code. The cases keep the reader's strictness, since a stray character
 * silently turns a cell into 0.
 */
#include "stage/field/map_file.h"

#include <gmock/gmock.h>

namespace ostrel_game {
namespace {

using ::testing::ElementsAre;
using Rows = std::vector<std::vector<MapCell>>;

TEST(MapFileTest, ATokenIsADecimalNumberOrElseZero) {
  // The whole token has to be one number, with at most one sign and no white space. A magnitude
  // above 65535 gives 0, and a minus wraps within 16 bits: -65535 becomes 65536 - 65535 = 1.
  const std::pair<std::string_view, MapCell> kTokens[] = {
      {"5", 5},
      {"+5", 5},
      {"007", 7},
      {"-1", 65535},
      {"-0", 0},
      {"65535", 65535},
      {"65536", 0},
      {"-65535", 1},
      {"-65536", 0},
      {"5\r", 0},
      {"a", 0},
      {"5a", 0},
      {"", 0},
      {"+", 0},
      {"-", 0},
      {"+-5", 0},
      {" 5", 0},
      {"1024\t", 0},
      {"0x10", 0},
      {"1e3", 0},
      {"000000000000000000000000000000000000000042", 42},
      {"99999999999999999999999", 0},
  };
  for (const auto& [token, value] : kTokens) {
    EXPECT_EQ(ReadMapCell(token), value) << '"' << token << '"';
  }
}

TEST(MapFileTest, EachKindSplitsAtItsOwnSeparators) {
  struct Case {
    std::string_view text;
    MapFileKind kind;
    Rows rows;
  };
  // Base maps split at commas and spaces, event maps at commas and tabs, and a run of separators
  // makes no empty cell. The other kind's separator stays in the token and spoils it, so "5\t6"
  // reads as a single 0 in a base map.
  const Case kCases[] = {
      {"5, 5,6  ,7", MapFileKind::Base, {{5, 5, 6, 7}}},
      {", ,5,, 6 ,", MapFileKind::Base, {{5, 6}}},
      {"5\t6,7", MapFileKind::Base, {{0, 7}}},
      {"1024,\t\t1024", MapFileKind::Event, {{1024, 1024}}},
      {"1024, 1024", MapFileKind::Event, {{1024, 0}}},
      {"\t1024\t,", MapFileKind::Event, {{1024}}},
      {"1 2 3", MapFileKind::Event, {{0}}},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(ReadMapCells(test.text, test.kind), test.rows) << test.text;
  }
}

TEST(MapFileTest, LinesAreRowsOfTheirOwnLength) {
  EXPECT_EQ(ReadMapCells("1, 2, 3\n4\n\n5, 6", MapFileKind::Base),
            (Rows{{1, 2, 3}, {4}, {}, {5, 6}}));
  // A final line feed leaves one more row, with nothing in it.
  EXPECT_EQ(ReadMapCells("1\n2\n", MapFileKind::Base), (Rows{{1}, {2}, {}}));
  // Line feeds stand between rows, so even an empty text has one row.
  EXPECT_EQ(ReadMapCells("", MapFileKind::Event), (Rows{{}}));
}

TEST(MapFileTest, CarriageReturnsSpoilTheLastCellOfEveryLine) {
  // The carriage return separates nothing in either kind, so the last token is "2\r" and reads as
  // 0.
  EXPECT_EQ(ReadMapCells("1, 2\r\n3, 4\r\n", MapFileKind::Base), (Rows{{1, 0}, {3, 0}, {}}));
  EXPECT_EQ(ReadMapCells("1024,2048\r\n", MapFileKind::Event), (Rows{{1024, 0}, {}}));
}

TEST(MapFileTest, ACellSplitsIntoChipKindAndObjectCode) {
  // 257 is 0x0101: the low byte is the chip kind, the high byte the object code.
  EXPECT_EQ(ChipKindOf(257), 1);
  EXPECT_EQ(ObjectCodeOf(257), 1);
  EXPECT_EQ(ChipKindOf(0xFF05), 5);
  EXPECT_EQ(ObjectCodeOf(0xFF05), 255);
  // Cells are 64 pixels wide, so the centre is index * 64 + 32.
  EXPECT_EQ(CellCentre(0), 32.0f);
  EXPECT_EQ(CellCentre(3), 224.0f);
}

}  // namespace
}  // namespace ostrel_game
