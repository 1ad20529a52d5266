#include <algorithm>

#include "assets/painted/shaders.h"
#include "assets/painted/shapes.h"

namespace painted {

using namespace tools;

Paint WaterFlash(float x, float y, float t) {
  // A glint, then ripples and spray as when a stone strikes the river.
  const float radius = std::hypot(x, y);
  const float front = 0.1f + 0.76f * EaseOut(t);
  const float glint = Ramp(-0.1f, 0.15f, t) * Ramp(0.75f, 0.2f, t);
  const float star =
      Star(x, y, 4, 0.95f * glint, 0.07f) + Star(x, y, 4, 0.42f * glint, 0.05f, kTau / 8);
  const float ripples = Glow(radius - front, 0.02f) + 0.55f * Glow(radius - 0.76f * front, 0.016f) +
                        0.3f * Glow(radius - 0.52f * front, 0.014f);
  const float wake = Glow(radius - 0.88f * front, 0.12f * front);
  const Spoke spoke = NearestSpoke(x, y, 18, 0.17f);
  const float tip = front * (1 + 0.12f * Hash(spoke.index, 7));
  const float spray = Sliver(spoke, tip - 0.26f * (1 - t), tip, 0.016f);
  const Paint water = Rgb(0x6FE6FF) * (0.8f * ripples + spray) + Rgb(0x0C4C8C) * (0.6f * wake);
  return water * Ramp(1.05f, 0.35f, t) + Rgb(0xD8FFF4) * (star + glint * Glow(radius, 0.11f)) +
         Rgb(0x1C8CA8) * (0.5f * glint * Glow(radius, 0.3f));
}

Paint BossFlash(float x, float y, float t) {
  // A seal of nested hexagons, which suits both the eye and the snow.
  const float radius = std::hypot(x, y);
  const float size = 0.2f + 0.62f * EaseOut(t);
  const float turn = 0.6f * t;
  const float hexagons =
      Glow(NearestSpoke(x, y, 6, turn + kTau / 12).along - 0.86f * size, 0.014f) +
      0.6f * Glow(NearestSpoke(x, y, 6, -turn).along - 0.5f * size, 0.014f);
  const float seal =
      0.7f * hexagons + Glow(radius - size, 0.018f) + 0.5f * Glow(radius - 1.09f * size, 0.012f);
  const float glare = Ramp(-0.25f, 0.1f, t) * Ramp(0.8f, 0.2f, t);
  const float rays = Star(x, y, 6, 0.95f * glare, 0.06f, turn);
  const Paint glow = Rgb(0xD08CFF) * seal + Rgb(0x40188C) * (0.6f * Glow(radius - size, 0.08f));
  return glow * Ramp(1.05f, 0.4f, t) + Rgb(0xF4E6FF) * (rays + glare * Glow(radius, 0.12f)) +
         Rgb(0x7030C0) * (0.55f * glare * Glow(radius, 0.32f));
}

Paint HitSpark(float x, float y, float) {
  const float radius = std::hypot(x, y);
  const Spoke spoke = NearestSpoke(x, y, 9, 0.3f);
  const float tip = 0.62f + 0.3f * Hash(spoke.index, 11);
  return Rgb(0xFFFFFF) *
         (1.3f * Star(x, y, 4, 0.95f, 0.2f) + Sliver(spoke, tip - 0.42f, tip, 0.055f) +
          Glow(radius, 0.24f) + 0.3f * Glow(radius, 0.45f) * Ramp(0.95f, 0.6f, radius));
}

Paint BreakBurst(float x, float y, float) {
  const float radius = std::hypot(x, y);
  const Spoke shard = NearestSpoke(x, y, 12);
  const float tip = 0.74f + 0.22f * Hash(shard.index, 13);
  const Spoke mote = NearestSpoke(x, y, 12, kTau / 24);
  const float moteAt = 0.68f + 0.18f * Hash(mote.index, 17);
  const float shell = Glow(radius - 0.52f, 0.028f) + 0.5f * Ramp(0.15f, 0.52f, radius) *
                                                         Ramp(0.58f, 0.5f, radius) *
                                                         Clouds(6 * x, 6 * y);
  return Rgb(0xFFFFFF) * (shell + Sliver(shard, tip - 0.5f, tip, 0.042f) +
                          Ramp(0.035f, 0.018f, std::hypot(mote.along - moteAt, mote.across)) +
                          Star(x, y, 6, 0.4f, 0.07f) + 0.7f * Glow(radius, 0.13f));
}

Paint DodgeStreak(float x, float y, float t) {
  // The character is at (0, -0.69) and moves up: a bow wave in front, wind lines behind.
  const float behind = y + 0.69f;
  const float length = 0.35f + 1.25f * EaseOut(std::min(1.6f * t, 1.0f));
  float lines = 0;
  for (int i = -3; i <= 3; ++i) {
    const float lane = 0.085f * static_cast<float>(i);
    const float start = 0.08f + 0.15f * Hash(i, 19) + 0.7f * t * t;
    const float end = length * (1 - 0.1f * static_cast<float>(std::abs(i)) - 0.15f * Hash(i, 23));
    lines += Sliver({i, behind, x - lane * (1 - 0.2f * behind)}, start, end, 0.022f);
  }
  const float bow =
      Glow(behind + 0.24f - 3.2f * x * x, 0.04f + 0.5f * x * x) * Ramp(0.42f, 0.1f, std::abs(x));
  const float haze = Glow(x, 0.2f) * Ramp(-0.15f, 0.15f, behind) * Ramp(length, 0.1f, behind);
  return (Rgb(0xBDEBFF) * (0.85f * lines + 0.8f * bow * Ramp(0.7f, 0.2f, t)) +
          Rgb(0x1E5090) * (0.7f * haze)) *
         Ramp(0.9f, 0.3f, t);
}

}  // namespace painted

namespace painted {

using namespace tools;

Paint BulletGlow(float x, float y, float t) {
  // A comet flying right: a hot head near the right end of the cell and a tail that flickers, in a
  // sheath of shadow that keeps it apart from snow and moonlit stone. The players draw it at a
  // quarter of its size, so the head and the root of the tail are broad.
  constexpr float kHead = 106.0f / 64 - 1;
  constexpr float kTailLength = 1.55f;
  const float behind = kHead - x;
  const float fromHead = std::hypot(x - kHead, y);
  const float core = Glow(std::hypot(1.1f * (x - kHead), y), 0.14f);
  const float halo = Glow(std::hypot(0.8f * (x - kHead), y), 0.26f);
  float tail = 0;
  float sheath = 0;
  if (behind > -0.1f && behind < kTailLength) {
    const float taper = std::min(1 - behind / kTailLength, 1.0f) * Ramp(-0.1f, 0.12f, behind);
    const float flicker = 0.8f + 0.2f * std::sin(kTau * (2 * t + 1.6f * behind));
    const float ripple = 0.035f * std::sin(kTau * (3 * t + 2.2f * behind)) * (1 - taper);
    tail = Glow(y - ripple, 0.025f + 0.1f * taper) * taper * flicker;
    sheath = Ramp(0.05f + 0.16f * taper, 0.02f + 0.1f * taper, std::abs(y)) * taper;
  }
  // Sparks shed along the tail, each living for a few frames.
  float sparks = 0;
  for (int i = 0; i < 4; ++i) {
    const float age = std::fmod(t * 2 + 0.25f * static_cast<float>(i), 1.0f);
    const float sx = kHead - 0.3f - 1.0f * age - 0.15f * Hash(i, 29);
    const float sy = (Hash(i, 31) - 0.5f) * 0.22f * (0.4f + age);
    sparks += Glow(std::hypot(sx - x, sy - y), 0.028f) * (1 - age);
  }
  const float light = std::min(1.5f * core + 0.35f * halo + 0.9f * tail + 0.6f * sparks, 1.0f);
  const float shadow = 0.8f * std::max(Ramp(0.34f, 0.24f, fromHead), 0.85f * sheath);
  return AsLight(Rgb(0xFFFFFF) * light) + Rgb(0x1A1226) * shadow;
}

}  // namespace painted
