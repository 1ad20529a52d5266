/*
 * Computes one sample of a fire, smoke or dust effect from a point and the progress t. The cell's
 * centre is (0, 0) and y points down. Round clouds are described as Billow values, shaded one at a
 * time and laid over each other, so loop order decides which is in front; the mist and the muzzle
 * flash are built from noise and distances instead. Random-looking placement comes from hashes of
 * the billow or spoke number without t, so shapes keep their identity from frame to frame.
 */
#include <algorithm>

#include "assets/painted/shaders.h"
#include "assets/painted/shapes.h"

namespace painted {
namespace {

using namespace tools;

/// A point relative to one round billow of a cloud, in units of its radius.
struct Billow {
  float x;
  float y;

  float Distance() const { return std::hypot(x, y); }
  /// 1 on the side that faces the top left, 0 on the far side.
  float Lit() const { return Ramp(1.25f, 0.95f, std::hypot(x + 0.3f, y + 0.35f)); }
};

/// Billow `i` of a ring of `count` around the centre.
Billow RingBillow(float x, float y, int i, int count, float ringRadius, float size) {
  const float angle =
      (static_cast<float>(i) + 0.5f * Hash(i, count)) * kTau / static_cast<float>(count);
  const float reach = ringRadius * (0.88f + 0.24f * Hash(i, count + 1));
  // The floor keeps the divisions below finite when a caller shrinks size to zero late in an
  // effect.
  const float radius = std::max(size * (0.8f + 0.4f * Hash(i, count + 2)), 1e-4f);
  return {(x - reach * std::cos(angle)) / radius, (y - reach * std::sin(angle)) / radius};
}

/// Flat bands from soot to white heat, as a woodblock print would show fire.
Paint FireColor(float heat) {
  constexpr unsigned kBands[] = {0x6A5F78, 0xB5301F, 0xF0701E, 0xFFB938, 0xFFF0A8, 0xFFFFFF};
  Paint color = Rgb(0x463D56);
  float threshold = 0;
  // Each band replaces the one before once heat passes its threshold, 0.2 further on each time,
  // with a blend only 0.06 wide. Heat 0.5 has passed 0, 0.2 and 0.4, so it shows the third band.
  for (const unsigned band : kBands) {
    color = Mix(color, Rgb(band), Ramp(threshold - 0.03f, threshold + 0.03f, heat));
    threshold += 0.2f;
  }
  return color;
}

Paint FireBillow(const Billow& billow, float heat) {
  const float distance = billow.Distance();
  if (distance > 1) return {};
  // The middle is up to 0.42 hotter than the rim. The floor of 0.1, less the 0.2 taken off on the
  // unlit side, lets a cold billow still show two soot tones.
  const float glow = std::max(heat + 0.42f * (1 - distance * distance), 0.1f);
  const Paint body = FireColor(glow - 0.2f * (1 - billow.Lit()));
  const Paint outline = Mix(Rgb(0x1E1730), Rgb(0x8E1F14), Ramp(0, 0.5f, heat));
  // The outline sets in from 0.86 to 0.94 and everything fades out from 0.96 to 1, so the early
  // return beyond 1 leaves no hard edge.
  return Mix(body, outline, Ramp(0.86f, 0.94f, distance)) * Ramp(1, 0.96f, distance);
}

}  // namespace

Paint Explosion(float x, float y, float t) {
  const float spread = 0.3f + 0.7f * EaseOut(t);
  const float wobble = 0.05f * (Clouds(4 * x + 9, 4 * y + 3 * t) - 0.5f);
  Paint paint =
      Rgb(0xFFE9B0) * (Glow(std::hypot(x, y) - 0.92f * EaseOut(std::min(2.4f * t, 1.0f)), 0.035f) *
                       Ramp(0.42f, 0.1f, t));
  // The outer billows cool first; the inner ones burn out and leave a ring of smoke.
  for (int i = 0; i < 11; ++i) {
    const Billow billow = RingBillow(x + wobble, y - wobble, i, 11, 0.6f * spread,
                                     0.27f * spread * Ramp(1.25f, 0.5f, t));
    // Base heat reaches zero at t of about 0.42 here, 0.59 in the inner ring and 0.72 in the core,
    // so the fire dies from the outside in.
    paint = Over(FireBillow(billow, 0.72f - 1.7f * t), paint);
  }
  for (int i = 0; i < 6; ++i) {
    const Billow billow = RingBillow(x - wobble, y + wobble, i, 6, 0.31f * spread,
                                     0.3f * spread * Ramp(0.98f, 0.45f, t));
    paint = Over(FireBillow(billow, 0.95f - 1.6f * t), paint);
  }
  // The core shrinks away by t = 0.72; the added 1e-4 keeps the division below valid afterwards.
  const float core = 0.3f * spread * Ramp(0.72f, 0.3f, t) + 1e-4f;
  paint = Over(FireBillow({x / core, y / core}, 1.15f - 1.6f * t), paint);

  const Spoke spoke = NearestSpoke(x, y, 13);
  const float tip =
      (0.75f + 0.22f * Hash(spoke.index, 5)) * EaseOut(std::min(1.5f * t + 0.1f, 1.0f));
  const float ember = Sliver(spoke, tip - 0.26f * Ramp(0.7f, 0.1f, t), tip, 0.02f);
  return Over(Rgb(0xFFE08A) * ember, paint) * Ramp(1.02f, 0.66f, t);
}

// The time goes unused, but the parameter stays so that the function fits the same shader type as
// the animated ones.
Paint TrailPuff(float x, float y, float) {
  const auto shade = [](const Billow& billow) {
    const Paint body = Mix(Rgb(0xAEB0C8), Rgb(0xF4F2F0), billow.Lit());
    const float distance = billow.Distance();
    return Mix(body, Rgb(0x6F7090), Ramp(0.8f, 1, distance)) * Ramp(1, 0.9f, distance);
  };
  Paint paint;
  for (int i = 0; i < 6; ++i) paint = Over(shade(RingBillow(x, y, i, 6, 0.46f, 0.37f)), paint);
  return Over(shade({x / 0.44f, y / 0.44f}), paint) * 0.9f;
}

Paint WallMist(float x, float y, float) {
  const float radius = std::hypot(x, y);
  // Three whole turns of the sine give three arms without a seam at the atan2 jump, and the radius
  // term twists them into a spiral.
  const float arms = 0.5f + 0.5f * std::sin(3 * std::atan2(y, x) + 7 * radius);
  const float wisps = Clouds(3 * x + 5, 3 * y + 8) * (1 - 0.6f * Ramp(0, 0.35f, radius) * arms);
  // Six of these overlap on a wall, so each stays dim.
  return Rgb(0xFFFFFF) * (0.95f * wisps * Ramp(0.95f, 0.25f, radius));
}

Paint DodgeDust(float x, float y, float t) {
  // The feet are at (0, 0.2) and the dodge goes up: dust rolls out behind and to both sides.
  Paint paint;
  for (int i = 0; i < 9; ++i) {
    // Visits places 0, 8, 1, 7, 2, 6, 3, 5, 4, so the billows at the ends are painted first and
    // the middle one, straight below the feet, ends on top.
    const int place = i % 2 == 0 ? i / 2 : 8 - i / 2;
    const float angle = (-0.06f + 0.62f * static_cast<float>(place) / 8) * kTau;
    const float reach = (0.1f + 0.46f * EaseOut(t)) * (0.8f + 0.3f * Hash(i, 3));
    const float size = (0.09f + 0.17f * EaseOut(t)) * (0.8f + 0.4f * Hash(i, 4));
    const Billow billow{(x - 1.1f * reach * std::cos(angle)) / size,
                        (y - 0.2f - 0.8f * reach * std::sin(angle)) / size};
    const Paint body = Mix(Rgb(0x575468), Rgb(0xA59E98), billow.Lit());
    paint = Over(body * Ramp(1, 0.8f, billow.Distance()), paint);
  }
  // The threshold climbs with t, so thin parts of the noise vanish first: at t = 1, noise of 0.55
  // or less is gone.
  const float thinning = Ramp(t - 0.45f, t + 0.1f, Clouds(5 * x + 2, 5 * y + 6));
  return paint * (thinning * Ramp(1.05f, 0.3f, t));
}

Paint MuzzleFlash(float x, float y, float t) {
  // The muzzle is at the bottom, three pixels left of the middle, and the shot goes up.
  const float side = x + 0.0625f;
  const float ahead = 0.96f - y;
  const float burn = Ramp(-0.1f, 0.12f, t) * Ramp(0.7f, 0.12f, t);
  const float lick = 0.1f * ahead * (Clouds(5 * side, 3 * ahead - 14 * t) - 0.5f);
  const auto tongue = [&](float lean, float length, float halfWidth) {
    const float along = (ahead * std::cos(lean) + side * std::sin(lean)) / (length * burn + 1e-4f);
    if (along <= 0 || along >= 1) return 0.0f;
    const float across = side * std::cos(lean) - ahead * std::sin(lean) + lick;
    // The root times (1 - along) peaks at along = 1/3 with 0.385, and 2.6 brings that to 1, so
    // halfWidth is the widest half of the tongue at full burn.
    const float width = 2.6f * halfWidth * std::sqrt(along * burn) * (1 - along) + 1e-4f;
    return std::max(0.0f, 1 - std::abs(across) / width) * (1 - 0.6f * along);
  };
  const float flame = std::max(
      {tongue(0, 1.75f, 0.27f), tongue(0.62f, 0.85f, 0.14f), tongue(-0.62f, 0.85f, 0.14f)});
  // The three colours add up as the flame gets denser, from orange red through yellow to 0xFFFFE4,
  // nearly white.
  const Paint fire = Rgb(0xE04A14) * Ramp(0, 0.12f, flame) +
                     Rgb(0x1F8020) * Ramp(0.22f, 0.34f, flame) +
                     Rgb(0x0035B0) * Ramp(0.48f, 0.62f, flame);

  const float size = 0.2f + 0.38f * t;
  const float ring =
      Glow(std::hypot(side / size, (ahead - 0.35f - EaseOut(t)) / (0.5f * size)) - 1, 0.38f);
  const float smoke =
      ring * Clouds(6 * x, 6 * y + 3 * t) * Ramp(0.1f, 0.4f, t) * Ramp(1.05f, 0.45f, t);
  return fire + Rgb(0xFF9A3C) * (0.55f * burn * Glow(std::hypot(side, ahead - 0.3f), 0.26f)) +
         Rgb(0x8A8088) * smoke;
}

}  // namespace painted
