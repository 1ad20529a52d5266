#pragma once

#include "actors/effects/effect_base.h"
#include "engine/object_on_pool.h"

// Effects that play a row of cells, one a frame.
namespace ostrel_game {

class SheetEffect : public EffectBase {
 public:
  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

 protected:
  struct Sheet {
    const EffectPicture& picture;
    int cellCount;
    int cellSide;
    platform::Vec2 pivot;
    platform::BlendState blend = platform::kAdditiveBlend;
  };

  /// `angle` is the picture's; `spin` is added to it every frame.
  SheetEffect(float x, float y, const Sheet& sheet, float scale, float angle, float spin = 0)
      : EffectBase(x, y), sheet_(sheet), scale_(scale), angle_(angle), spin_(spin) {}

 private:
  Sheet sheet_;
  float scale_;
  float angle_;
  float spin_;
  int frame_ = 0;
};

/// The fireball of a rocket, a missile, a mine or a dying boss. Pooled.
class Explosion2 final : public SheetEffect, public varnellibrary::ObjectOnPool<Explosion2> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_explosion2.png"};

  Explosion2(float x, float y, float scale);
};

/// The dust kicked up by a dodge. Made with a plain allocation.
class Smoke3 final : public SheetEffect, public varnellibrary::ObjectOnPool<Smoke3> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_smoke3.png"};

  Smoke3(float x, float y, float angle);
};

/// The flash that opens Kappa's special attack. Made with a plain allocation.
class Flash1 final : public SheetEffect, public varnellibrary::ObjectOnPool<Flash1> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_flash1.png"};

  Flash1(float x, float y, float spin, float angle);
};

/// The flash of a boss's attack. Pooled.
class Flash2 final : public SheetEffect, public varnellibrary::ObjectOnPool<Flash2> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_flash2.png"};

  Flash2(float x, float y, float spin, float angle);
};

/// The muzzle flash of a launcher. Made with a plain allocation.
class Shot1 final : public SheetEffect, public varnellibrary::ObjectOnPool<Shot1> {
 public:
  static inline EffectPicture Picture{"data/texture/effect_shot1.png"};

  Shot1(float x, float y, float angle);
};

}  // namespace ostrel_game
