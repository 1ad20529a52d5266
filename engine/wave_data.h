#pragma once

#include <string_view>

#include "engine/file_pack_loader.h"
#include "platform/mixer.h"

namespace ostrel_game {

struct WaveData {
  platform::PcmFormat format;
  /// Points into `file`.
  std::string_view pcm;
  varnellibrary::LoadedFile file;
};

/// Accepts playable PCM whose format chunk is followed by "data", or by "fact" and then "data".
/// A file that is cut short anywhere fails.
[[nodiscard]] HResult ParseWaveData(const varnellibrary::LoadedFile& file, WaveData& out);

/// Reads and parses a WAV file of the packs.
[[nodiscard]] HResult LoadWaveData(std::string_view path, WaveData& out);

}  // namespace ostrel_game
