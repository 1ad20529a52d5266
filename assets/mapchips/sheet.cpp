// Paints "data/texture/mapchips.png": ten 64-pixel chips a row, chip i at column i mod 10 and row
// i div 10, every index a cell can name. Usage: kestavar-mapchips PNG
#include <functional>
#include <map>

#include "assets/mapchips/chips.h"
#include "tools/map_chips.h"
#include "tools/tool_main.h"

namespace mapchips {
namespace {

using Painter = std::function<Paint(float x, float y)>;
namespace index = tools::chip_index;

constexpr int kPerRow = 10;
// This is division rounded up, so a partly filled last row still gets its pixels: a Count of 61
// would give 7 rows, and 60 would give 6.
constexpr int kRows = (index::Count + kPerRow - 1) / kPerRow;

/// Ground `inner` with a verge of ground `outer` on the given sides, or at one corner. The verge
/// is as deep where it leaves a chip as where the next chip's verge begins, so shores run on.
Paint Edged(float x, float y, int chip, const Painter& inner, const Painter& outer,
            const Paint& rim, int seed) {
  const auto depth = [seed](float t) { return 8 + 9 * Wave(t, seed); };
  constexpr float kRound = 12;
  // Distance from the nearest verge into the inner ground, negative on the outer ground. Chip 0
  // has no sides, so it keeps this huge start value and comes out as plain inner ground.
  float inside = 1e9f;
  const auto intersect = [&](float distance) {
    // Where two verges are both nearer than 12, their meeting is rounded instead of sharp.
    // Distances of 6 and 6 give 12 - hypot(6, 6), about 3.5, which pulls the shore inwards. At a
    // distance of exactly 12 the formula equals the plain minimum, so no seam shows where the
    // rounding starts.
    if (inside < kRound && distance < kRound) {
      inside = kRound - std::hypot(kRound - inside, kRound - distance);
    } else {
      inside = std::min(inside, distance);
    }
  };
  // Below kEdgeSets the chip number is a bit set of sides with a verge: 1 top, 2 right, 4 bottom,
  // 8 left. Chip 3 has verges at the top and right. Higher numbers are corner chips and must not
  // be read as bits.
  const int sides = chip < tools::kEdgeSets ? chip : 0;
  if (sides & 1) intersect(y - depth(x));
  if (sides & 2) intersect(kSide - x - depth(y));
  if (sides & 4) intersect(kSide - y - depth(x));
  if (sides & 8) intersect(x - depth(y));
  if (chip >= tools::kEdgeSets) {
    const int corner = chip - tools::kEdgeSets;
    // Corners run clockwise from the top right: 0 top right, 1 bottom right, 2 bottom left, 3 top
    // left. Each is a quarter disc of outer ground, with the depth the side verges have at
    // coordinate 0 as its radius.
    const float cx = corner == 0 || corner == 1 ? kSide : 0;
    const float cy = corner == 1 || corner == 2 ? kSide : 0;
    intersect(std::hypot(x - cx, y - cy) - depth(0));
  }
  // The tests go outwards in: outer ground, then a 1.8-pixel outline, then the rim colour fading
  // into the ground by 7 pixels.
  if (inside < 0) return outer(x, y);
  const Paint ground = inner(x, y);
  if (inside < 1.8f) return kOutline;
  return Mix(rim, ground, Ramp(1.8f, 7, inside));
}

void AddEdged(std::map<int, Painter>& chips, int first, Painter inner, Painter outer, Paint rim,
              int seed) {
  for (int chip = 0; chip < tools::kEdgeChips; ++chip) {
    // The capture must be by value, because inner and outer are parameters that end with this call
    // while the painters live on in the map.
    chips[first + chip] = [=](float x, float y) {
      return Edged(x, y, chip, inner, outer, rim, seed);
    };
  }
}

std::map<int, Painter> Chips() {
  using namespace std::placeholders;
  std::map<int, Painter> chips;
  const auto grass = [](int variant) {
    return [variant](float x, float y) { return Grass(x, y, variant); };
  };
  const auto snow = [](int variant) {
    return [variant](float x, float y) { return Snow(x, y, variant); };
  };
  chips[1] = grass(0);
  chips[2] = grass(1);
  chips[3] = grass(2);
  chips[4] = Reeds;
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 2; ++row) {
      // Pieces are numbered row by row: column 2 of row 1 is chip 10. The set painted with the
      // flag true lies 36 indices higher, here 46, and the crown and beam pieces below keep the
      // same offset.
      chips[5 + 3 * row + column] = [=](float x, float y) {
        return RoofPiece(x, y, column, row, false);
      };
      chips[41 + 3 * row + column] = [=](float x, float y) {
        return RoofPiece(x, y, column, row, true);
      };
    }
  }
  for (int piece = 0; piece < 4; ++piece) {
    const int column = piece % 2;
    const int row = piece / 2;
    chips[11 + piece] = [=](float x, float y) { return CrownPiece(x, y, column, row, false); };
    chips[47 + piece] = [=](float x, float y) { return CrownPiece(x, y, column, row, true); };
  }
  for (int piece = 0; piece < 3; ++piece) {
    chips[15 + piece] = [=](float x, float y) { return BeamPiece(x, y, piece, false, true); };
    chips[51 + piece] = [=](float x, float y) { return BeamPiece(x, y, piece, true, false); };
  }
  chips[18] = [](float x, float y) { return Thicket(x, y, 0); };
  chips[19] = [](float x, float y) { return Thicket(x, y, 1); };
  chips[20] = [](float x, float y) { return Lane(x, y, 0); };
  chips[21] = [](float x, float y) { return Lane(x, y, 1); };
  // The last argument picks the railing: 0 for none, -1 for the left side and 1 for the right.
  chips[22] = [](float x, float y) { return Bridge(x, y, 0); };
  chips[23] = [](float x, float y) { return Bridge(x, y, -1); };
  chips[24] = [](float x, float y) { return Bridge(x, y, 1); };
  chips[25] = Lantern;
  chips[26] = Crates;
  chips[28] = StoneWall;
  chips[29] = Well;
  chips[30] = [](float x, float y) { return Flagstones(x, y, 0); };
  chips[31] = [](float x, float y) { return Flagstones(x, y, 1); };
  chips[32] = [](float x, float y) { return Gravel(x, y, 0); };
  chips[33] = [](float x, float y) { return Gravel(x, y, 1); };
  chips[34] = ToriiPost;
  chips[35] = GravelLantern;
  chips[36] = Bush;
  chips[37] = OfferingBox;
  chips[38] = Rock;
  chips[39] = Stump;
  chips[40] = snow(0);
  chips[54] = snow(1);
  chips[55] = snow(2);
  chips[56] = [](float x, float y) { return Cliff(x, y, 0); };
  chips[57] = [](float x, float y) { return Cliff(x, y, 1); };
  chips[58] = MountainRock;
  chips[59] = Scree;
  chips[60] = [](float x, float y) { return SnowPines(x, y, 0); };
  chips[61] = [](float x, float y) { return SnowPines(x, y, 1); };
  chips[62] = SnowLantern;
  chips[63] = [](float x, float y) { return FrostGrass(x, y, 0); };
  chips[64] = [](float x, float y) { return FrostGrass(x, y, 1); };
  chips[65] = SnowRock;
  chips[66] = SnowToriiPost;
  // Each call fills kEdgeChips consecutive indices from its base. The ranges must stay clear of
  // one another and of the numbers above, since a second assignment to an index silently replaces
  // the first painter.
  AddEdged(chips, index::Water, Water, grass(0), Rgb(0x3f6aa8), 301);
  AddEdged(chips, index::Earth, Earth, grass(0), Rgb(0x2c2428), 302);
  AddEdged(
      chips, index::Paving, [](float x, float y) { return Flagstones(x, y, 0); }, grass(2),
      Rgb(0x3a3c4e), 303);
  AddEdged(chips, index::SnowTrail, SnowTrail, snow(0), Rgb(0x7e8cb0), 304);
  AddEdged(chips, index::Ice, Ice, snow(0), Rgb(0xdce8fa), 305);
  AddEdged(
      chips, index::Frost, [](float x, float y) { return FrostGrass(x, y, 0); }, snow(0),
      Rgb(0x9fb0cf), 306);
  return chips;
}

/// Four samples a pixel, so that outlines stay smooth at the stage's zoom.
void PaintChip(platform::Image& sheet, int chip, const Painter& painter) {
  // The operators group from the left, so chip 23 starts at left 192 and top 128. Chip must lie on
  // the sheet, as the pixel address below is built from it directly.
  const int left = chip % kPerRow * 64;
  const int top = chip / kPerRow * 64;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      Paint sum;
      for (const float dy : {0.25f, 0.75f}) {
        for (const float dx : {0.25f, 0.75f}) {
          sum = sum + painter(static_cast<float>(x) + dx, static_cast<float>(y) + dy) * 0.25f;
        }
      }
      const float alpha = std::clamp(sum.alpha, 0.0f, 1.0f);
      // Colours are summed already weighted by alpha, so they are divided by it again for the
      // file. Two opaque samples of red 0.8 and two empty ones sum to red 0.4 and alpha 0.5, which
      // gives back 0.8. The small floor keeps an empty pixel from dividing by zero.
      const float divisor = std::max(sum.alpha, 1e-6f);
      std::uint8_t* pixel =
          &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left + x) * 4];
      pixel[0] = platform::ChannelToByte(sum.red / divisor);
      pixel[1] = platform::ChannelToByte(sum.green / divisor);
      pixel[2] = platform::ChannelToByte(sum.blue / divisor);
      pixel[3] = platform::ChannelToByte(alpha);
    }
  }
}

}  // namespace

platform::Image PaintSheet() {
  platform::Image sheet{kPerRow * 64, kRows * 64};
  // Zeros are transparent, so an index without a painter leaves an empty chip.
  sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
  for (const auto& [chip, painter] : Chips()) PaintChip(sheet, chip, painter);
  return sheet;
}

}  // namespace mapchips

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, 1, "PNG", [](const tools::Arguments& arguments) {
    // Painting and encoding finish before WriteOutput is entered, so an exception from either
    // comes before any output.
    tools::WriteOutput(arguments[0], platform::EncodePng(mapchips::PaintSheet()));
  });
}
