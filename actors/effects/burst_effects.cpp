/*
 * Animates bursts that grow at each update while their colour darkens. They are drawn with
 * additive blending, where black adds nothing, so darkening fades them out.
 */
#include "actors/effects/burst_effects.h"

namespace ostrel_game {

using platform::ColorF;

BurstEffect::BurstEffect(float x, float y, const ColorF& color)
    : EffectBase(x, y), startColor_(color), color_(color), angle_(RandomUpTo(kHalfTurn)) {}

void BurstEffect::Darken(double steps) {
  for (const auto channel : {&ColorF::red, &ColorF::green, &ColorF::blue}) {
    float& value = color_.*channel;
    // Each channel loses a share of its own start value, which keeps the hue: (1, 0.5, 0) in 2
    // steps goes to (0.5, 0.25, 0).
    if (value > 0) value = static_cast<float>(value - startColor_.*channel / steps);
  }
}

void BurstEffect::DrawBurst(platform::SpriteBatch& sprite, const EffectPicture& picture,
                            platform::Vec2 pivot, const platform::Matrix& view) const {
  DrawPicture(sprite, picture,
              {{}, pivot, angle_, size_, platform::kAdditiveBlend, color_.ToArgb()}, view);
}

bool BulletHitEffect1::Update() {
  size_ += 0.2f;
  if (size_ >= 1.6f) Darken(2);
  return size_ < 2.0f;
}

bool EnemyDeathEffect1::Update() {
  constexpr float kGrowth = 0.3f;
  constexpr double kFullSize = 3.0;
  size_ += kGrowth;
  // 3.0 / 0.3 makes about ten steps.
  Darken(kFullSize / kGrowth);
  return size_ < kFullSize;
}

}  // namespace ostrel_game
