#pragma once

#include "actors/effects/effect_base.h"
#include "engine/object_on_pool.h"

// Tinted glows that swell from nothing and darken away.
namespace ostrel_game {

class BurstEffect : public EffectBase {
 protected:
  BurstEffect(float x, float y, const platform::ColorF& color);

  /// Takes one of `steps` equal parts of the start colour away; the alpha stays.
  void Darken(double steps);
  void DrawBurst(platform::SpriteBatch& sprite, const EffectPicture& picture, platform::Vec2 pivot,
                 const platform::Matrix& view) const;

  /// The picture's scale, and also the effect's clock.
  float size_ = 0;

 private:
  platform::ColorF startColor_;
  platform::ColorF color_;
  float angle_;
};

/// The spark of a hit. Pooled for bullets, made with a plain allocation for special attacks.
class BulletHitEffect1 final : public BurstEffect,
                               public varnellibrary::ObjectOnPool<BulletHitEffect1> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_bullethit1.png"};

  BulletHitEffect1(float x, float y, const platform::ColorF& color) : BurstEffect(x, y, color) {}

  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override {
    DrawBurst(sprite, Picture, {32, 32}, view);
  }
};

/// An enemy or a spawner breaking apart. Pooled.
class EnemyDeathEffect1 final : public BurstEffect,
                                public varnellibrary::ObjectOnPool<EnemyDeathEffect1> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_break1.png"};

  EnemyDeathEffect1(float x, float y, const platform::ColorF& color) : BurstEffect(x, y, color) {}

  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override {
    DrawBurst(sprite, Picture, {64, 64}, view);
  }
};

}  // namespace ostrel_game
