#include "assets/mapchips/chips.h"

// Chips over the characters: roofs, tree crowns and the beams of gates. Each piece is one cell of
// a larger shape; `u` and `v` place the pixel within that shape.
namespace mapchips {
namespace {

const Paint kVermilion = Rgb(0xd2402c);

/// Kawara tiles in rows running down each slope from the ridge, which lies between the two rows
/// of the roof. The gable ends carry a dark barge board.
Paint Roof(float u, float v, float width, bool snowy) {
  const bool north = v < 64;
  const float fromRidge = north ? 64 - v : v - 64;
  const float eave = std::min({u, width - u, 64 - std::abs(v - 64)});
  if (eave < 0) return kClear;
  const float lane = std::fmod(u, 8.0f);
  const float tileRound = std::sin(lane / 8 * kTau / 2);
  // The moon is to the north: that slope catches its light.
  const Paint slope = north ? Rgb(0x5d6d96) : Rgb(0x2f3754);
  Paint tiles = Shade(slope, 0.6f + 0.6f * tileRound);
  // Courses of tiles overlap every 12 pixels down the slope.
  if (std::fmod(fromRidge, 12.0f) < 1.6f) tiles = Shade(tiles, 0.6f);
  if (snowy) {
    const float lay = Fbm(u, v, 2, 221) + (north ? 0.15f : 0.0f);
    const Paint snow = Mix(Rgb(0xa8b8dc), Rgb(0xf2f6ff), north ? 0.8f : 0.45f);
    tiles = Mix(tiles, snow, Ramp(0.35f, 0.45f, lay + 0.15f * tileRound));
  }
  // The ridge cap, and the barge boards at the gables.
  if (fromRidge < 5)
    tiles = Mix(Rgb(0x232840), snowy ? Rgb(0xe8eefc) : Rgb(0x5c688a), Ramp(5, 1, fromRidge) * 0.5f);
  if (std::min(u, width - u) < 5) tiles = Mix(tiles, Rgb(0x2a2030), 0.85f);
  return Mix(kOutline, tiles, Ramp(0.6f, 2.4f, eave));
}

/// A round crown of leaves over 128 by 128 pixels, lit from the upper left.
Paint Crown(float u, float v, bool pine) {
  const float d = std::hypot(u - 64, v - 64);
  const float angle = std::atan2(v - 64, u - 64);
  const float edge = pine ? 54 + 6 * std::cos(9 * angle) : 56 + 4 * std::sin(7 * angle + 0.5f);
  const float outside = d - edge;
  if (outside > 0.5f) return kClear;
  Paint leaves;
  if (pine) {
    // Tiers of branches, each holding snow on its upper side.
    const float tier = std::fmod(d + 4 * std::cos(9 * angle), 14.0f);
    const Paint needles = Mix(Rgb(0x10282a), Rgb(0x2d5a4c), Ramp(40, -40, u + v - 128));
    const float snow = Ramp(6, 3, tier) * Ramp(-0.2f, 0.6f, -std::sin(angle + 0.8f));
    leaves = Mix(needles, Rgb(0xe6eefc), snow * 0.9f);
    if (tier > 12.5f) leaves = Shade(leaves, 0.55f);
  } else {
    leaves = Clumps(u, v, 5, 231, 0.8f, Rgb(0x173a31), Rgb(0x4f8a62), Rgb(0x0e241f));
    leaves = Shade(leaves, 0.8f + 0.3f * Ramp(60, -40, u + v - 128));
  }
  // The heart of the crown is dense; its rim lets a little of what is below show.
  const float body = Cover(outside + 2);
  const float alpha = 0.9f + 0.1f * Ramp(0, -20, outside);
  return Mix(kOutline, leaves, body) * (Cover(outside) * alpha);
}

/// The top beam of a gate, 72 pixels longer than the three cells it spans, with upturned ends.
/// `along` runs the length of the beam from 0 to 192, `across` from its centre line.
Paint Beam(float along, float across, bool snowy) {
  const float end = std::min(along, 192 - along);
  const float flare = 3 * Ramp(28, 0, end);
  const float half = 15 + flare;
  const float outside = std::max(std::abs(across) - half, 4 - end);
  if (outside > 0.5f) return kClear;
  // The lacquered black cap over a vermilion lintel.
  Paint beam = std::abs(across) < 8 + flare ? Rgb(0x2a1c24) : kVermilion;
  if (snowy && std::abs(across) < 7 + flare) beam = Mix(Rgb(0xb6c5e6), Rgb(0xf4f8ff), 0.6f);
  if (across < -9 - flare) beam = Shade(beam, 1.2f);
  return Inked(outside, beam);
}

}  // namespace

Paint RoofPiece(float x, float y, int column, int row, bool snowy) {
  // A roof is three columns of pieces; the middle one may repeat, since it repeats itself.
  return Roof(64.0f * column + x, 64.0f * row + y, 192, snowy);
}

Paint CrownPiece(float x, float y, int column, int row, bool pine) {
  return Crown(x + 64.0f * column, y + 64.0f * row, pine);
}

Paint BeamPiece(float x, float y, int piece, bool snowy, bool runsDown) {
  // Three pieces: the first end, the middle (which may repeat), the other end.
  const float along = (runsDown ? y : x) + 64.0f * piece;
  const float across = (runsDown ? x : y) - 32;
  return Beam(along, across, snowy);
}

}  // namespace mapchips
