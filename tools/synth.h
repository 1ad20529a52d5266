#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tools {

inline constexpr std::uint32_t kSynthSamplesPerSecond = 44100;

/// Renders a sound recipe (see assets/README.md) to mono samples, the same ones every time.
/// Throws on anything in the recipe that it does not understand.
std::vector<std::int16_t> Synthesize(std::string_view recipe);

}  // namespace tools
