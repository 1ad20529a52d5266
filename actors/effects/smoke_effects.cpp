/*
 * Moves and draws two kinds of puff, each with a random angle and turning direction. One stays in
 * place and fades; the other drifts while its scale rises and falls.
 */
#include "actors/effects/smoke_effects.h"

#include <algorithm>

#include "engine/random.h"

namespace ostrel_game {
namespace {

constexpr platform::Vec2 kPivot{32, 32};

float EitherWay(float spin) { return RandomUnit::Next() < 0.5 ? spin : -spin; }

}  // namespace

Smoke1::Smoke1(float x, float y)
    : EffectBase(x, y), spin_(EitherWay(0.03f)), angle_(RandomUpTo(kFullTurn)) {}

bool Smoke1::Update() {
  angle_ += spin_;
  // From 255 this takes about 50 updates. The puff ends at 0 or below, which keeps negative values
  // out of the cast to a byte in `Draw`.
  alpha_ -= 5.1f;
  return alpha_ > 0;
}

void Smoke1::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  const platform::Color color =
      platform::ColorArgb(static_cast<std::uint8_t>(alpha_), 255, 255, 255);
  DrawPicture(sprite, Picture, {{}, kPivot, angle_, 0.5f, platform::kAlphaBlend, color}, view);
}

Smoke2::Smoke2(float x, float y)
    : EffectBase(x, y),
      spin_(EitherWay(0.02f)),
      driftY_(RandomUpTo(0.2f)),
      driftX_(RandomUpTo(0.2f)),
      angle_(RandomUpTo(kFullTurn)) {}

bool Smoke2::Update() {
  constexpr float kGrowth = 0.03f;
  constexpr float kFullScale = 1.8f;
  constexpr int kLastFrame = 120;

  angle_ += spin_;
  x_ += driftX_;
  y_ += driftY_;
  // The cap makes the scale exactly `kFullScale`, which flips the phase below. Growing takes about
  // 60 updates and shrinking as many, so the scale runs out close to `kLastFrame`.
  scale_ = growing_ ? std::min(scale_ + kGrowth, kFullScale) : scale_ - kGrowth;
  if (scale_ >= kFullScale) growing_ = false;
  return scale_ > 0 && ++frame_ <= kLastFrame;
}

void Smoke2::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  constexpr platform::Color kBlue = platform::ColorArgb(255, 50, 100, 200);
  DrawPicture(sprite, Picture, {{}, kPivot, angle_, scale_, platform::kAdditiveBlend, kBlue}, view);
}

}  // namespace ostrel_game
