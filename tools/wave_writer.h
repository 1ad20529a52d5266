#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tools {

/// A 16-bit WAV file of just a "fmt " and a "data" chunk. Stereo samples alternate left, right.
std::string BuildWave(std::span<const std::int16_t> samples, std::uint32_t samplesPerSecond,
                      std::uint16_t channels = 1);

}  // namespace tools
