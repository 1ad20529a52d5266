#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tools {

/// A mono 16-bit WAV file of just a "fmt " and a "data" chunk.
std::string BuildWave(std::span<const std::int16_t> samples, std::uint32_t samplesPerSecond);

}  // namespace tools
