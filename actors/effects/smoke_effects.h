#pragma once

#include "actors/effects/effect_base.h"
#include "engine/object_on_pool.h"

// Slowly turning puffs. Their members are declared in the order of their random draws.
namespace ostrel_game {

/// One fading puff of a missile's trail. Pooled.
class Smoke1 final : public EffectBase, public varnellibrary::ObjectOnPool<Smoke1> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_smoke1.png"};

  Smoke1(float x, float y);

  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

 private:
  float spin_;
  float angle_;
  float alpha_ = 255;
};

/// The blue mist of a provisional wall: it drifts, swells and shrinks again. Pooled.
class Smoke2 final : public EffectBase, public varnellibrary::ObjectOnPool<Smoke2> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_smoke2.png"};

  Smoke2(float x, float y);

  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

 private:
  float spin_;
  float driftY_;
  float driftX_;
  float angle_;
  float scale_ = 0;
  bool growing_ = true;
  int frame_ = 0;
};

}  // namespace ostrel_game
