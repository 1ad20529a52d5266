/*
 * Draws an effect's picture in a sprite batch of its own, and supplies the random values that
 * effects start from.
 */
#include "actors/effects/effect_base.h"

#include "app/batch.h"
#include "engine/random.h"

namespace ostrel_game {
namespace {

constexpr float kEffectDepth = 0.06f;

}  // namespace

float EffectBase::RandomUpTo(float limit) { return static_cast<float>(RandomUnit::Next() * limit); }

void EffectBase::DrawPicture(platform::SpriteBatch& sprite, const EffectPicture& picture,
                             const Look& look, const platform::Matrix& view) const {
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Device().SetBlend(look.blend);
  // The leftmost matrix acts first: the picture is scaled and turned about its pivot before it
  // moves to the effect's position, so the turn does not swing it around the map's origin.
  sprite.SetTransform(platform::MatrixScaling(look.scale, look.scale, 1) *
                      platform::MatrixRotationZ(look.angle) *
                      platform::MatrixTranslation(x_, y_, kEffectDepth) * view);
  sprite.Draw(picture.Get(), look.cell, {look.pivot.x, look.pivot.y, 0}, {}, look.color);
  sprite.End();
}

}  // namespace ostrel_game
