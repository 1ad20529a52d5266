#include "assets/mapchips/chips.h"

namespace mapchips {
namespace {

/// Whether a point's mark of `reach` pixels stays inside the chip, and so on every variant.
bool Inside(const Cell& point, float reach) {
  return std::min({point.cx, point.cy, kSide - point.cx, kSide - point.cy}) > reach;
}

}  // namespace

Paint Grass(float x, float y, int variant) {
  const float patches = Fbm(x, y, 2, 11);
  Paint ground = Mix(Rgb(0x1b3634), Rgb(0x2d5447), Ramp(0.25f, 0.8f, patches));
  // Tufts: short dark blades with a lit tip, scattered on a lattice.
  const Cell tuft = NearestPoint(x, y, 6, 20, 1.0f);
  const float bx = x - tuft.cx;
  const float by = y - tuft.cy;
  if (tuft.value > 0.55f && std::abs(bx + by * 0.3f) < 1.1f && by > -4 && by < 1.5f) {
    ground = Mix(ground, by < -2 ? Rgb(0x4d7d5e) : Rgb(0x16302c), 0.8f);
  }
  if (variant == 1) {
    // A few night flowers, pale as the moon, in two loose clusters.
    for (int flower = 0; flower < 7; ++flower) {
      const int cluster = flower % 2;
      const float fx = 14 + 36 * tools::Hash(cluster, 5) + 9 * (tools::Hash(flower, 6) - 0.5f);
      const float fy = 14 + 36 * tools::Hash(cluster, 7) + 9 * (tools::Hash(flower, 8) - 0.5f);
      const float d = Circle(x, y, fx, fy, 2.4f);
      ground = Over(Inked(d, Rgb(0xd9d3f0), 0.9f), ground);
      ground = Over(Rgb(0xecd08a) * Cover(d + 1.6f), ground);
    }
  } else if (variant == 2) {
    // Clover: darker round leaves.
    const Cell leaf = NearestPoint(x, y, 8, 41);
    if (leaf.value > 0.55f && Inside(leaf, 4))
      ground = Mix(ground, Rgb(0x1e4a3a), Cover(leaf.distance - 3.2f) * 0.8f);
  }
  return ground;
}

Paint Water(float x, float y) {
  const float depth = Fbm(x, y, 2, 51);
  Paint water = Mix(Rgb(0x152a58), Rgb(0x21407c), depth);
  // Ripples catch the moon in broken lines.
  const float ripple = std::sin((y + 5 * Noise(x, y, 2, 52)) * kTau / 16 + x * kTau / 64);
  const float broken = Noise(x, y, 4, 53);
  if (ripple > 0.92f && broken > 0.45f)
    water = Mix(water, Rgb(0x8fb4dc), 0.65f);
  else if (ripple > 0.8f && broken > 0.5f)
    water = Mix(water, Rgb(0x3f6aa8), 0.5f);
  return water;
}

Paint Earth(float x, float y) {
  Paint earth = Mix(Rgb(0x3e3236), Rgb(0x584641), Fbm(x, y, 2, 61));
  const Cell pebble = NearestPoint(x, y, 5, 62);
  if (pebble.value > 0.5f) {
    earth = Over(Inked(pebble.distance - 2.2f - 1.2f * pebble.value, Rgb(0x7a6a62), 1.0f), earth);
  }
  return earth;
}

Paint Lane(float x, float y, int variant) {
  const Paint lane = Earth(x, y);
  if (variant == 0) return lane;
  // A puddle that holds the moon.
  const float puddle = Circle(x * 1.3f, y, 30 * 1.3f, 34, 13 + 3 * Noise(x, y, 4, 63));
  const Paint water = Mix(Rgb(0x21407c), Rgb(0x8fb4dc), Ramp(6, -10, x - y));
  return Over(Inked(puddle, water, 1.2f), lane);
}

Paint Flagstones(float x, float y, int variant) {
  // Two rows of two stones, the second row shifted by half a stone.
  const float row = std::floor(y / 32);
  const float shifted = x + (static_cast<int>(row) % 2 == 1 ? 16.0f : 0.0f);
  const float column = std::floor(std::fmod(shifted, 64.0f) / 32);
  const float u = std::fmod(std::fmod(shifted, 64.0f), 32.0f);
  const float v = std::fmod(y, 32.0f);
  // Only the stones of the first row lie wholly inside the chip, so only they change.
  const float tint =
      LatticeHash(static_cast<int>(column), static_cast<int>(row), 4, row == 0 ? 71 + variant : 71);
  const float edge = std::min({u, v, 32 - u, 32 - v});
  Paint stone = Mix(Rgb(0x4f5368), Rgb(0x6b7087), 0.3f + 0.5f * tint);
  stone = Mix(stone, Rgb(0x7d8299), 0.3f * Noise(x, y, 8, 72));
  if (u < 4 || v < 4) stone = Mix(stone, Rgb(0x8a90a8), 0.25f);
  return Mix(Rgb(0x24222f), stone, Ramp(0.8f, 2.2f, edge));
}

Paint Gravel(float x, float y, int variant) {
  Paint gravel = Mix(Rgb(0x4b4a5c), Rgb(0x5f5e72), Fbm(x, y, 4, 81));
  // Raked lines.
  const float rake = std::sin((y + 2.5f * std::sin(x * kTau / 64 * (variant + 1))) * kTau / 8);
  gravel = Shade(gravel, 0.92f + 0.1f * rake);
  const Cell grain = NearestPoint(x, y, 16, 82 + variant);
  if (grain.value > 0.55f) gravel = Mix(gravel, Rgb(0x8b8aa0), Cover(grain.distance - 0.9f));
  return gravel;
}

Paint Snow(float x, float y, int variant) {
  // Soft and even, so that the repeat of the chip does not show across a field of snow; moonlit
  // rather than white, so that the pale glow of the snow spirits' shots still stands out on it.
  Paint snow = Mix(Rgb(0x93a2c8), Rgb(0xadbade), 0.3f + 0.5f * Fbm(x, y, 4, 91));
  if (variant == 1) {
    // Drifts: long soft shadows.
    const float drift = std::sin((x + y + 8 * Noise(x, y, 2, 93)) * kTau / 32);
    const float middle = Ramp(30, 18, std::hypot(x - 32, y - 32));
    snow = Mix(snow, Rgb(0x6e7fae), 0.3f * Ramp(0.5f, 1.0f, drift) * middle);
  } else if (variant == 2) {
    // Dry stalks poke through.
    const Cell stalk = NearestPoint(x, y, 5, 94);
    const float sx = x - stalk.cx;
    const float sy = y - stalk.cy;
    if (stalk.value > 0.6f && Inside(stalk, 5) && std::abs(sx - sy * 0.4f) < 0.9f &&
        std::abs(sy) < 4) {
      snow = Mix(snow, Rgb(0x6f6258), 0.85f);
    }
  }
  const Cell sparkle = NearestPoint(x, y, 8, 95 + variant);
  if (sparkle.value > 0.8f) snow = Mix(snow, Rgb(0xffffff), Cover(sparkle.distance - 0.8f));
  return snow;
}

Paint SnowTrail(float x, float y) {
  Paint trail = Mix(Rgb(0x7a89b0), Rgb(0x8b99bf), 0.3f + 0.5f * Fbm(x, y, 4, 101));
  // A few footprints of those who came this way before.
  const Cell step = NearestPoint(x, y, 4, 102, 1.0f);
  const float d = std::hypot((x - step.cx) * 1.6f, y - step.cy) - 3.5f;
  if (step.value > 0.7f) trail = Mix(trail, Rgb(0x64739a), 0.45f * Cover(d));
  return trail;
}

Paint Ice(float x, float y) {
  Paint ice = Mix(Rgb(0x6f95c4), Rgb(0xa6c6e6), Fbm(x, y, 2, 111));
  const Cell crack = NearestPoint(x, y, 3, 112);
  const float line = crack.second - crack.distance;
  ice = Mix(ice, Rgb(0xe6f2ff), 0.8f * Cover(line - 1.0f));
  // A streak of moonlight on the smooth face.
  const float streak = std::abs(std::fmod(x - y + 128, 40.0f) - 20);
  if (streak < 2.5f) ice = Mix(ice, Rgb(0xd4e6fb), 0.35f);
  return ice;
}

Paint FrostGrass(float x, float y, int variant) {
  // Grass under a thin frost: its colour shows through a pale veil, and rime whitens its blades.
  const Paint grass = Grass(x, y, 2);
  const Paint frost = Snow(x, y, 0);
  Paint ground = Mix(grass, frost, 0.3f + 0.2f * Fbm(x, y, 4, 121));
  const Cell blade = NearestPoint(x, y, 8, 122, 1.0f);
  const float bx = x - blade.cx;
  const float by = y - blade.cy;
  if (blade.value > 0.4f && std::abs(bx - by * 0.35f) < 0.9f && by > -3.5f && by < 1.5f) {
    ground = Mix(ground, by < -1.5f ? Rgb(0xeef4ff) : Rgb(0x2c4a44), 0.85f);
  }
  if (variant == 1) {
    // A drift left in a hollow, ragged at its rim.
    const float rim = std::hypot((x - 30) * 0.8f, y - 34) + 6 * Noise(x, y, 4, 123);
    ground = Mix(ground, Snow(x, y, 1), Ramp(16, 12, rim));
    ground = Mix(ground, kOutline, 0.2f * Ramp(1.5f, 0, std::abs(rim - 14)));
  }
  return ground;
}

Paint Scree(float x, float y) {
  // Loose stones on frosted ground.
  const Paint stones = Clumps(x, y, 6, 131, 0.32f, Rgb(0x5a5b6e), Rgb(0x9a9bae), kClear);
  return Over(stones, FrostGrass(x, y, 0));
}

Paint Thicket(float x, float y, int variant) {
  return Clumps(x, y, 4, 141, 0.7f, Rgb(0x14302b), Rgb(0x3b6a53), Rgb(0x0c1c1c), variant);
}

Paint MountainRock(float x, float y) {
  Paint rock = Clumps(x, y, 2, 151, 0.7f, Rgb(0x3a3d51), Rgb(0x6e7389), Rgb(0x23222f));
  const Cell crack = NearestPoint(x, y, 3, 152);
  return Mix(rock, kOutline, 0.5f * Cover(crack.second - crack.distance - 0.8f));
}

Paint Cliff(float x, float y, int variant) {
  Paint rock = Clumps(x, y, 4, 151, 0.75f, Rgb(0x3a3d51), Rgb(0x6e7389), Rgb(0x23222f), variant);
  // Snow settles on the upper faces of the rock.
  const float lay = Fbm(x, y, 2, 161);
  const float top = Noise(x, y + 6, 3, 162);
  if (lay > 0.48f && top > 0.4f) rock = Mix(rock, Snow(x, y, 0), Ramp(0.48f, 0.56f, lay));
  return rock;
}

Paint SnowPines(float x, float y, int variant) {
  const Paint needles =
      Clumps(x, y, 4, 171, 0.7f, Rgb(0x112a2a), Rgb(0x2f5a4e), Rgb(0x0a1a1e), variant);
  const Paint snowy =
      Clumps(x, y, 4, 171, 0.7f, Rgb(0x9aaed6), Rgb(0xf0f5ff), Rgb(0x0a1a1e), variant);
  return Mix(needles, snowy, Ramp(0.5f, 0.62f, Noise(x - 3, y - 3, 6, 172)));
}

Paint StoneWall(float x, float y) {
  // Fitted stones, each its own shade.
  const Cell stone = NearestPoint(x, y, 4, 181, 0.9f);
  const float joint = stone.second - stone.distance;
  const Paint face = Mix(Rgb(0x4c4f63), Rgb(0x777c93), stone.value);
  const float lit = std::clamp(0.5f - ((x - stone.cx) + (y - stone.cy)) / 24, 0.0f, 1.0f);
  return Mix(kOutline, Shade(face, 0.8f + 0.35f * lit), Ramp(0.8f, 2.6f, joint));
}

}  // namespace mapchips
