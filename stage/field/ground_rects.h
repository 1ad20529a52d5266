#pragma once

#include <cstdint>
#include <vector>

namespace ostrel_game {

/// A rectangle of map cells that all show one ground chip, drawn as one repeated sprite: the
/// rasteriser then pays for one quad's edges instead of one for each cell.
struct GroundRect {
  std::int32_t chip = 0;
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;

  bool operator==(const GroundRect&) const = default;
};

/// `kNoGround` marks a cell that no rectangle may cover.
inline constexpr std::int32_t kNoGround = -1;

/// Rectangles of equal chips that cover every cell of `chips` (by row, then column; rows may
/// differ in length) but those marked `kNoGround`, each cell once. Greedy, row by row: each is as
/// wide as its row allows, then as tall as the rows below allow at that width.
std::vector<GroundRect> FindGroundRects(const std::vector<std::vector<std::int32_t>>& chips);

}  // namespace ostrel_game
