/*
 * Checks how a grid of ground chips is merged into rectangles, first on small grids with the exact
 * expected list, then on random ones by painting the result back. The fixed cases pin the order
 * and the greedy shape of the rectangles; the random ones only ask that the cover is exact,
 * whatever its shape.
 */
#include "stage/field/ground_rects.h"

#include <gmock/gmock.h>

#include <random>

namespace ostrel_game {
namespace {

using ::testing::ElementsAre;
using Grid = std::vector<std::vector<std::int32_t>>;
constexpr std::int32_t X = kNoGround;

TEST(GroundRectsTest, EqualNeighboursShareARectangleAsWideAsTheRowAllows) {
  struct Case {
    const char* name;
    Grid chips;
    std::vector<GroundRect> rects;
  };
  // A rectangle reads chip, column, row, columns, rows. The scan takes the widest run of a row
  // first and then grows it downwards: in the narrower-row case the top row stays {1, 0, 0, 3, 1},
  // since the 2 below breaks its full width, and {1, 0, 1, 2, 2} starts anew.
  const Case cases[] = {
      {"one chip", {{4}}, {{4, 0, 0, 1, 1}}},
      {"a square of one chip", {{1, 1}, {1, 1}}, {{1, 0, 0, 2, 2}}},
      {"a row broken by another chip",
       {{1, 1, 2, 1}},
       {{1, 0, 0, 2, 1}, {2, 2, 0, 1, 1}, {1, 3, 0, 1, 1}}},
      {"a narrower row below ends the rectangle",
       {{1, 1, 1}, {1, 1, 2}, {1, 1, 1}},
       {{1, 0, 0, 3, 1}, {1, 0, 1, 2, 2}, {2, 2, 1, 1, 1}, {1, 2, 2, 1, 1}}},
      {"a wider row below still joins", {{3}, {3, 3}}, {{3, 0, 0, 1, 2}, {3, 1, 1, 1, 1}}},
      {"cells without ground are left out", {{X, 1}, {1, X}}, {{1, 1, 0, 1, 1}, {1, 0, 1, 1, 1}}},
      {"a short row stops a rectangle",
       {{5, 5}, {5}, {5, 5}},
       {{5, 0, 0, 2, 1}, {5, 0, 1, 1, 2}, {5, 1, 2, 1, 1}}},
      {"nothing", {}, {}},
      {"only rows without ground", {{X, X}, {}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindGroundRects(c.chips), c.rects);
  }
}

/// Over many random fields, the rectangles cover every cell with ground once, with its own chip,
/// and nothing else.
TEST(GroundRectsTest, EveryCellWithGroundIsCoveredOnceByItsOwnChip) {
  // The fixed seed gives the same 200 fields on each run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const int rows = static_cast<int>(random() % 12);
    const int kinds = 1 + static_cast<int>(random() % 3);
    Grid chips(static_cast<std::size_t>(rows));
    for (auto& row : chips) {
      // Rows get 0 to 11 cells independently, which makes the grids ragged and sometimes empty.
      row.resize(random() % 12);
      for (auto& chip : row) chip = static_cast<std::int32_t>(random() % (kinds + 1)) - 1;
    }
    Grid covered(chips.size());
    for (std::size_t row = 0; row < chips.size(); ++row) covered[row].assign(chips[row].size(), 0);
    for (const GroundRect& rect : FindGroundRects(chips)) {
      ASSERT_GT(rect.columns, 0);
      ASSERT_GT(rect.rows, 0);
      for (int row = rect.row; row < rect.row + rect.rows; ++row) {
        for (int column = rect.column; column < rect.column + rect.columns; ++column) {
          // A negative row or column turns into a huge unsigned number here, so the two bounds
          // checks catch it as well, before anything is indexed.
          const auto r = static_cast<std::size_t>(row);
          const auto c = static_cast<std::size_t>(column);
          ASSERT_LT(r, chips.size());
          ASSERT_LT(c, chips[r].size());
          EXPECT_EQ(chips[r][c], rect.chip) << "cell " << column << ", " << row;
          ++covered[r][c];
        }
      }
    }
    for (std::size_t row = 0; row < chips.size(); ++row) {
      for (std::size_t column = 0; column < chips[row].size(); ++column) {
        // A count of 2 would mean overlapping rectangles, and a 0 on ground would mean a gap.
        EXPECT_EQ(covered[row][column], chips[row][column] == X ? 0 : 1)
            << "cell " << column << ", " << row;
      }
    }
  }
}

}  // namespace
}  // namespace ostrel_game
