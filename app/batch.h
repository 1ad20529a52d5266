#pragma once

#include <cstdint>

#include "platform/sprite_batch.h"

// Every batch sets the filters it draws with right after `Begin`, and `End` gives back what was
// there before; so no drawer depends on what another drawer set.
namespace ostrel_game {

/// What the game draws with unless a drawer needs other filters.
inline constexpr platform::SamplerState kGameFiltering{
    platform::Filter::Anisotropic, platform::Filter::Anisotropic, platform::Filter::Linear, 8};
/// The title's pictures.
inline constexpr platform::SamplerState kLinearFiltering{
    platform::Filter::Linear, platform::Filter::Linear, platform::Filter::Linear, 1};

/// Begins a batch on `sprite` that draws with `sampler`, set on the batch's device.
HResult BeginBatch(platform::SpriteBatch& sprite, std::uint32_t flags,
                   const platform::SamplerState& sampler = kGameFiltering);

}  // namespace ostrel_game
