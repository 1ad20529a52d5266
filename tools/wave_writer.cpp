/*
 * Builds a WAV file in memory from the inside out, because each chunk states its size ahead of its
 * body.
 */
#include "tools/wave_writer.h"

#include "engine/little_endian.h"

namespace tools {
namespace {

using varnellibrary::AppendLittleEndian;

// The size leaves out the id and the size field itself: 100 mono samples give a data size of 200
// and a RIFF size of 4 + 24 + 208 = 236.
std::string Chunk(std::string id, const std::string& body) {
  AppendLittleEndian(id, static_cast<std::uint32_t>(body.size()));
  return id + body;
}

}  // namespace

std::string BuildWave(std::span<const std::int16_t> samples, std::uint32_t samplesPerSecond,
                      std::uint16_t channels) {
  constexpr std::uint16_t kPcm = 1;
  constexpr std::uint16_t kBitsPerSample = 16;
  // A frame holds one sample per channel, so 2 bytes for mono and 4 for stereo.
  const auto bytesPerFrame = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
  std::string format;
  AppendLittleEndian(format, kPcm);
  AppendLittleEndian(format, channels);
  AppendLittleEndian(format, samplesPerSecond);
  AppendLittleEndian(format, samplesPerSecond * bytesPerFrame);
  AppendLittleEndian(format, bytesPerFrame);
  AppendLittleEndian(format, kBitsPerSample);

  std::string data;
  data.reserve(samples.size() * 2);
  for (const std::int16_t sample : samples) AppendLittleEndian(data, sample);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace tools
