#include "stage/field/ground_rects.h"

#include <cstddef>

namespace ostrel_game {
namespace {

using Grid = std::vector<std::vector<std::int32_t>>;

bool Holds(const Grid& chips, std::size_t row, std::size_t column, std::int32_t chip,
           const std::vector<std::vector<bool>>& taken) {
  return row < chips.size() && column < chips[row].size() && !taken[row][column] &&
         chips[row][column] == chip;
}

/// How many cells from `column` on in `row`, up to `limit`, hold `chip` and are free. The limit
/// keeps a map with long rows beneath narrow rectangles from being read again for each of them.
std::size_t WidthAt(const Grid& chips, std::size_t row, std::size_t column, std::int32_t chip,
                    const std::vector<std::vector<bool>>& taken, std::size_t limit) {
  std::size_t width = 0;
  while (width < limit && Holds(chips, row, column + width, chip, taken)) ++width;
  return width;
}

}  // namespace

std::vector<GroundRect> FindGroundRects(const Grid& chips) {
  std::vector<std::vector<bool>> taken(chips.size());
  for (std::size_t row = 0; row < chips.size(); ++row) taken[row].assign(chips[row].size(), false);
  std::vector<GroundRect> rects;
  for (std::size_t row = 0; row < chips.size(); ++row) {
    for (std::size_t column = 0; column < chips[row].size(); ++column) {
      const std::int32_t chip = chips[row][column];
      if (taken[row][column] || chip == kNoGround) continue;
      const std::size_t width = WidthAt(chips, row, column, chip, taken, chips[row].size());
      std::size_t height = 1;
      while (WidthAt(chips, row + height, column, chip, taken, width) == width) ++height;
      for (std::size_t down = row; down < row + height; ++down) {
        for (std::size_t across = column; across < column + width; ++across) {
          taken[down][across] = true;
        }
      }
      rects.push_back({chip, static_cast<int>(column), static_cast<int>(row),
                       static_cast<int>(width), static_cast<int>(height)});
    }
  }
  return rects;
}

}  // namespace ostrel_game
