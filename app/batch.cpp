/*
 * Starts a sprite batch and sets its filters only once `Begin` has succeeded.
 */
#include "app/batch.h"

namespace ostrel_game {

HResult BeginBatch(platform::SpriteBatch& sprite, std::uint32_t flags,
                   const platform::SamplerState& sampler) {
  if (Failed(sprite.Begin(flags))) return E_FAIL;
  sprite.Device().SetSampler(sampler);
  return S_OK;
}

}  // namespace ostrel_game
