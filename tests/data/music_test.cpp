/*
 * Loads each music track as two sides of samples and measures its length, loudness, silences and
 * loop seam. The fixture decodes the file before each test, and the test bodies then work on plain
 * numbers from -1 to 1. The seam tests compare the jump from the end back to the start with the
 * jumps found inside the same track, so a lively track is allowed a livelier seam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/wave_data.h"
#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

constexpr std::size_t kRate = 44100;

/// One side of a track, as numbers from -1 to 1.
using Side = std::vector<double>;

struct Track {
  std::vector<Side> sides;
  std::size_t frames = 0;
};

// Both a failed load and a wrong format return a track without sides, which the fixture takes as
// the sign to stop.
Track Load(const std::string& path) {
  test_support::UseGamePacks();
  WaveData wave;
  if (Failed(LoadWaveData(path, wave))) return {};
  Track track;
  if (wave.format.channels != 2 || wave.format.samplesPerSecond != kRate ||
      wave.format.bitsPerSample != 16) {
    ADD_FAILURE() << "music is 16-bit stereo at 44.1 kHz";
    return {};
  }
  // A frame is four bytes: two sides of two bytes each.
  track.frames = wave.pcm.size() / 4;
  track.sides.assign(2, Side(track.frames));
  for (std::size_t i = 0; i < 2 * track.frames; ++i) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(wave.pcm[at]); };
    // Samples are little-endian and the sides alternate. Bytes 00 C0 give 0xC000, which as a
    // signed 16-bit number is -16384 and so becomes -0.5.
    const auto sample = static_cast<std::int16_t>(byte(2 * i) | byte(2 * i + 1) << 8);
    track.sides[i % 2][i / 2] = sample / 32768.0;
  }
  return track;
}

// The floor of 1e-10 turns pure silence into -200 dB, where log10(0) would give minus infinity.
double Decibels(double rms) { return 20 * std::log10(std::max(rms, 1e-10)); }

/// The RMS of each run of `length` frames, in dB.
std::vector<double> WindowLevels(const Side& side, std::size_t length) {
  // Runs do not overlap, and a remainder shorter than `length` is left out.
  std::vector<double> levels;
  for (std::size_t from = 0; from + length <= side.size(); from += length) {
    double power = 0;
    for (std::size_t i = from; i < from + length; ++i) power += side[i] * side[i];
    levels.push_back(Decibels(std::sqrt(power / static_cast<double>(length))));
  }
  return levels;
}

// Takes its values by copy because nth_element reorders them. They must not be empty. With five
// values and a share of 0.5 the index is 2, the median.
double Percentile(std::vector<double> values, double share) {
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * (values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

class MusicTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    track = Load(GetParam());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can read both
    // sides without checking for them.
    ASSERT_FALSE(track.sides.empty()) << "cannot load " << GetParam();
  }

  test_support::ScratchDirectory directory;
  Track track;
};

TEST_P(MusicTest, LastsAtLeast45Seconds) { EXPECT_GE(track.frames, 45 * kRate); }

TEST_P(MusicTest, SitsBelowTheSoundEffectsWithoutClipping) {
  for (const Side& side : track.sides) {
    double peak = 0, power = 0;
    for (const double sample : side) {
      peak = std::max(peak, std::abs(sample));
      power += sample * sample;
    }
    // The door and menu sounds peak at 0.4 and more, and their RMS is -20 to -24 dB.
    EXPECT_LE(peak, 0.32);
    const double rms = Decibels(std::sqrt(power / static_cast<double>(side.size())));
    EXPECT_GT(rms, -32);
    // Staying under -25 dB keeps the music below even the quietest of those effects.
    EXPECT_LT(rms, -25);
  }
}

TEST_P(MusicTest, IsNeverSilentForASecond) {
  for (const Side& side : track.sides) {
    for (const double level : WindowLevels(side, kRate)) EXPECT_GT(level, -50);
  }
}

TEST_P(MusicTest, ItsEndJoinsItsStartWithoutAClick) {
  for (const Side& side : track.sides) {
    std::vector<double> jumps;
    for (std::size_t i = 1; i < side.size(); ++i) jumps.push_back(std::abs(side[i] - side[i - 1]));
    // The 99.9th percentile is used instead of the maximum, so that a few sharp attacks in the
    // track cannot excuse a click at the seam.
    EXPECT_LE(std::abs(side.front() - side.back()), Percentile(jumps, 0.999));
  }
}

TEST_P(MusicTest, ItsLevelRunsOnAcrossTheSeam) {
  // 2205 frames, or 50 ms.
  constexpr std::size_t kWindow = kRate / 20;
  for (const Side& side : track.sides) {
    const auto levels = WindowLevels(side, kWindow);
    std::vector<double> changes;
    for (std::size_t i = 1; i < levels.size(); ++i)
      changes.push_back(std::abs(levels[i] - levels[i - 1]));
    // The last window is cut from the very end, because the aligned windows may stop up to 2204
    // frames short of it.
    const Side end(side.end() - kWindow, side.end());
    const double across = std::abs(levels.front() - WindowLevels(end, kWindow).front());
    EXPECT_LE(across, Percentile(changes, 0.999));
  }
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicTest,
                         ::testing::Values("data/sound/BGM/BGM_title.wav",
                                           "data/sound/BGM/BGM_mainmanu.wav",
                                           "data/sound/bgm_stage1.wav", "data/sound/bgm_stage2.wav",
                                           "data/sound/bgm_stage3.wav",
                                           "data/sound/bgm_stage3_boss.wav",
                                           "data/sound/bgm_stage4.wav"),
                         [](const auto& track) {
                           // Test names may hold only letters and digits here, so
                           // data/sound/BGM/BGM_title.wav becomes BGMtitle.
                           std::string name = track.param;
                           name = name.substr(name.rfind('/') + 1);
                           name = name.substr(0, name.find('.'));
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace ostrel_game
