#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/instrument.h"
#include "tools/score.h"

namespace tools {

using InstrumentSource = std::function<Instrument(const std::string& name)>;

struct StereoMix {
  std::vector<double> left, right;
};

/// One turn of the score's loop at `kSynthSamplesPerSecond`, before it is brought to its level.
/// What rings on past the end, the room's echo too, sounds again at the start, so that the loop
/// has no seam. Throws a `ScoreError` for a voice whose instrument `instruments` cannot give.
StereoMix MixScore(const Score& score, const InstrumentSource& instruments);

/// The mix as interleaved 16-bit stereo at the score's level, its peaks limited to the score's
/// peak; a mix that would need more than a little limiting is turned down instead.
std::vector<std::int16_t> MasterScore(const Score& score, const StereoMix& mix);

}  // namespace tools
