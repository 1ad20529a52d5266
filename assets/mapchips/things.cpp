/*
 * Builds object chips from the bottom up: a ground painter supplies the first paint, shadows
 * darken it, and inked shapes go over that, so the order of statements is the stacking order.
 * Shapes are distances that are negative inside, which lets the same value serve for drawing and
 * for inside tests. Variants on grass, gravel or snow share one helper and differ in the ground
 * and the snowy flag passed to it. Nothing is remembered between calls; details come from hashes
 * and noise of fixed numbers, so separate samples of a chip agree with each other.
 */
#include "assets/mapchips/chips.h"

// The things that stand on a ground: seen from straight above, with a shadow to the lower right.
namespace mapchips {
namespace {

// Scaling a paint scales its alpha along with its colours, so this is a shadow that lets 55
// percent of the ground through.
const Paint kShadow = Rgb(0x05060e) * 0.45f;
const Paint kVermilion = Rgb(0xd2402c);
const Paint kLamp = Rgb(0xffd27a);
const Paint kStone = Rgb(0x7d8194);
const Paint kWood = Rgb(0x6b4a3a);

// Call this before painting the object that casts the shadow, because it darkens whatever has been
// painted so far.
Paint Shadowed(float d, const Paint& ground) { return Over(kShadow * Cover(d), ground); }

/// Warm light on the ground around a lamp at the chip's centre.
Paint Lamplight(float x, float y, const Paint& ground) {
  const float glow = tools::Glow(std::hypot(x - 32, y - 32), 26);
  return ground + Rgb(0xffb860) * (0.35f * glow);
}

Paint StoneLantern(float x, float y, const Paint& ground, bool snowy) {
  Paint paint = Lamplight(x, y, ground);
  paint = Shadowed(Box(x, y, 37, 37, 19, 19, 5), paint);
  paint = Over(Inked(Box(x, y, 32, 32, 18, 18, 4), Shade(kStone, 0.8f)), paint);
  // The roof cap, a rounded hexagon, with its knob.
  const float angle = std::atan2(y - 32, x - 32);
  // Folds the angle into one sixth of a turn centred on a face, then measures along that face's
  // normal, so faces lie 14 from the centre and corners about 16.2. Adding kTau first matters
  // because atan2 can be negative and fmod keeps the sign. The point (46, 32) folds to -30 degrees
  // and gives 12.1 - 14, so it is inside.
  const float hexagon =
      std::hypot(x - 32, y - 32) * std::cos(std::fmod(angle + kTau, kTau / 6) - kTau / 12) - 14;
  // x + y - 64 grows from the top left to the bottom right, so the cap is lightest up to x + y =
  // 58 and darkest from 78.
  const Paint cap = snowy ? Mix(Rgb(0xb6c5e6), Rgb(0xf2f6ff), Ramp(14, -6, x + y - 64))
                          : Mix(Rgb(0x5f6376), Rgb(0x9a9eb1), Ramp(14, -6, x + y - 64));
  paint = Over(Inked(hexagon, cap), paint);
  paint = Over(Inked(Circle(x, y, 32, 32, 4), snowy ? Rgb(0xffffff) : kStone), paint);
  // Light leaks from the fire box under the cap.
  const float leak = std::abs(hexagon + 1.5f);
  // The sine term is largest at the middle of each face and zero at the corners, so light shows as
  // six separate dashes, the first from about 12 to 48 degrees.
  if (leak < 1.2f && std::abs(std::sin(3 * angle)) > 0.6f) paint = Mix(paint, kLamp, 0.9f);
  return paint;
}

Paint Pillar(float x, float y, const Paint& ground, bool snowy) {
  Paint paint = Shadowed(Circle(x, y, 37, 37, 15), ground);
  const Paint red = Mix(Shade(kVermilion, 0.7f), Rgb(0xf0684a), Ramp(12, -10, x + y - 64));
  paint = Over(Inked(Circle(x, y, 32, 32, 14), red), paint);
  paint = Over(Inked(Circle(x, y, 32, 32, 8), snowy ? Rgb(0xeef3ff) : Rgb(0x2a1c24), 1.2f), paint);
  return paint;
}

}  // namespace

Paint Reeds(float x, float y) {
  Paint paint = Grass(x, y, 2);
  // Reed clumps lean with the wind off the river.
  for (int clump = 0; clump < 5; ++clump) {
    const float cx = 8 + 48 * tools::Hash(clump, 1);
    const float cy = 8 + 48 * tools::Hash(clump, 2);
    for (int blade = 0; blade < 7; ++blade) {
      // With y pointing down, straight up is about -1.57. The seven blades fan from -1.9 to -1.4
      // before the hash shifts them.
      const float angle =
          -1.9f + 0.5f * static_cast<float>(blade) / 6 + 0.3f * tools::Hash(clump, blade);
      const float length = 10 + 6 * tools::Hash(blade, clump + 9);
      const float dx = x - cx;
      const float dy = y - cy;
      // Turns the point into the blade's own axes: along runs from root to tip and across is the
      // sideways offset. Half the width then tapers from 1.8 at the root to 0.4 at the tip.
      const float along = dx * std::cos(angle) + dy * std::sin(angle);
      const float across = -dx * std::sin(angle) + dy * std::cos(angle);
      if (along < 0 || along > length) continue;
      const float width = 1.4f * (1 - along / length) + 0.4f;
      const Paint colour = along > length * 0.75f ? Rgb(0xb98e42) : Rgb(0x5d7240);
      paint = Over(Inked(std::abs(across) - width, colour, 0.6f), paint);
    }
  }
  return paint;
}

Paint Bridge(float x, float y, int side) {
  // Boards across the way, with gaps that show the dark water.
  const float board = std::floor(y / 10.67f);
  const float v = std::fmod(y, 10.67f);
  // Inside the chip x / 64 truncates to 0, so side alone makes the board tints differ between the
  // three bridge chips.
  const float tint = tools::Hash(static_cast<int>(board), static_cast<int>(x / 64) + side);
  Paint deck = Mix(Rgb(0x5a3e33), Rgb(0x80604a), 0.35f + 0.4f * tint);
  deck = Mix(deck, Rgb(0x8d6d54), 0.3f * Noise(x * 0.25f, y * 2, 8, 191));
  // Distance to the nearer board edge: dark up to 0.4, full board colour from 1.6.
  deck = Mix(Rgb(0x120e1a), deck, Ramp(0.4f, 1.6f, std::min(v, 10.67f - v)));
  const auto rail = [&](float cx) {
    // Passing y as the box's own centre makes the shadow an unbroken strip down the whole chip.
    Paint paint = Shadowed(Box(x, y, cx + 3, y, 5, 40), deck);
    paint = Over(Inked(Box(x, y, cx, 32, 5, 40), Mix(Rgb(0x4a2e28), Rgb(0x7a4a38), 0.5f)), paint);
    // Posts, capped as rails of old bridges are.
    for (const float py : {0.0f, 64.0f}) {
      paint = Over(Inked(Box(x, y, cx, py, 7, 7, 2), Rgb(0x5a3a2e)), paint);
      paint = Over(Inked(Circle(x, y, cx, py, 3), Rgb(0xb98e42), 1.0f), paint);
    }
    return paint;
  };
  if (side < 0) return rail(7);
  if (side > 0) return rail(57);
  return deck;
}

Paint Lantern(float x, float y) { return StoneLantern(x, y, Grass(x, y, 0), false); }
Paint GravelLantern(float x, float y) { return StoneLantern(x, y, Gravel(x, y, 0), false); }
Paint SnowLantern(float x, float y) { return StoneLantern(x, y, Snow(x, y, 0), true); }

Paint Well(float x, float y) {
  Paint paint = Shadowed(Circle(x, y, 36, 36, 25), Earth(x, y));
  paint = Over(
      Inked(Circle(x, y, 32, 32, 25), Mix(Rgb(0x5a5d70), Rgb(0x8a8ea2), Ramp(20, -20, x + y - 64))),
      paint);
  paint = Over(Inked(Circle(x, y, 32, 32, 16), Mix(Rgb(0x0c1630), Rgb(0x21407c), 0.3f)), paint);
  paint = Over(Rgb(0x8fb4dc) * (0.7f * Cover(Circle(x, y, 27, 28, 2.5f))), paint);
  // The beam of the pulley, across the mouth.
  paint = Shadowed(Box(x, y, 35, 35, 28, 3.5f), paint);
  return Over(Inked(Box(x, y, 32, 32, 28, 3.5f, 1), kWood), paint);
}

Paint Crates(float x, float y) {
  Paint paint = Earth(x, y);
  paint = Shadowed(Box(x, y, 27, 27, 17, 17, 2), paint);
  paint = Over(Inked(Box(x, y, 23, 23, 17, 17, 2), Rgb(0x7d5a40)), paint);
  // The lines x = y and x + y = 46 cross at the crate's centre (23, 23). The smaller box ends the
  // braces 3 short of the crate's sides.
  if (Box(x, y, 23, 23, 14, 14) < 0 && (std::abs(x - y) < 1.5f || std::abs(x + y - 46) < 1.5f)) {
    paint = Mix(paint, Rgb(0x4a3426), 0.8f);
  }
  // A barrel beside the crate, hooped.
  paint = Shadowed(Circle(x, y, 47, 47, 13), paint);
  paint = Over(Inked(Circle(x, y, 44, 44, 13), Rgb(0x6b4a3a)), paint);
  // The absolute value turns a disc into a ring, so the hoop covers radii 7.3 to 9.7.
  const float hoop = std::abs(Circle(x, y, 44, 44, 8.5f));
  if (hoop < 1.2f) paint = Mix(paint, Rgb(0x2e2a36), 0.9f);
  return paint;
}

Paint ToriiPost(float x, float y) { return Pillar(x, y, Grass(x, y, 0), false); }
Paint SnowToriiPost(float x, float y) { return Pillar(x, y, Snow(x, y, 0), true); }

Paint Bush(float x, float y) {
  Paint paint = Grass(x, y, 0);
  paint = Shadowed(Circle(x, y, 36, 37, 24), paint);
  const float outside = Circle(x, y, 32, 32, 25);
  const Paint leaves = Clumps(x, y, 5, 201, 0.7f, Rgb(0x1b3d33), Rgb(0x4b8160), Rgb(0x10261f));
  // Adding 2 shrinks the leaf area by that much, which leaves a dark ring inside the bush's edge.
  return Over(Mix(kOutline, leaves, Cover(outside + 2)) * Cover(outside), paint);
}

Paint OfferingBox(float x, float y) {
  Paint paint = Shadowed(Box(x, y, 36, 36, 26, 18, 2), Flagstones(x, y, 0));
  paint = Over(Inked(Box(x, y, 32, 32, 26, 18, 2), Rgb(0x6b4a3a)), paint);
  // Slats, and the gold of the crest.
  if (Box(x, y, 32, 32, 22, 14) < 0 && std::fmod(x, 6.0f) < 1.4f)
    paint = Mix(paint, kOutline, 0.8f);
  return Over(Inked(Circle(x, y, 32, 32, 6), Rgb(0xecd08a), 1.2f), paint);
}

Paint Boulder(float x, float y, const Paint& ground, bool snowy) {
  Paint paint = Shadowed(Circle(x, y, 36, 37, 22), ground);
  // The angle is multiplied by whole numbers so that the outline closes where atan2 jumps from pi
  // to -pi. The radius stays within 21 plus or minus 2.6.
  const float wobble = 1.6f * std::sin(3 * std::atan2(y - 32, x - 32) + 1) +
                       std::sin(7 * std::atan2(y - 32, x - 32));
  const float outside = Circle(x, y, 32, 32, 21 + wobble);
  const float lit = Ramp(24, -18, x + y - 64);
  Paint stone = Mix(Rgb(0x44475b), Rgb(0x8a8ea3), lit);
  if (snowy) stone = Mix(stone, Rgb(0xeef3ff), Ramp(4, -6, x + y - 64 + 6 * Noise(x, y, 4, 211)));
  return Over(Inked(outside, stone), paint);
}

Paint Rock(float x, float y) { return Boulder(x, y, Grass(x, y, 2), false); }
Paint SnowRock(float x, float y) { return Boulder(x, y, Snow(x, y, 1), true); }

Paint Stump(float x, float y) {
  Paint paint = Shadowed(Circle(x, y, 35, 36, 17), Grass(x, y, 1));
  paint = Over(Inked(Circle(x, y, 32, 32, 17), Rgb(0x4e3a30)), paint);
  // Rings are centred slightly off the cut and repeat every 4.5, with light wood around radii 2.2,
  // 6.7 and 11.2. The test below keeps them within 13, so the bark stays visible out to 17.
  const float ring = std::fmod(std::hypot(x - 31, y - 33), 4.5f);
  if (Circle(x, y, 32, 32, 13) < 0) {
    paint = Mix(Rgb(0x9a7a5a), Rgb(0x6e5240), Ramp(0.5f, 1.5f, std::abs(ring - 2.2f)));
  }
  return paint;
}

}  // namespace mapchips
