/*
 * Checks the recipe synthesizer from both ends: text recipes go through Synthesize() to finished
 * integer samples, while hand-built layers go through AddLayer() into a buffer of doubles. Pitch
 * is measured from the sound itself, by counting cycles or with Period(), so the tests do not
 * depend on how a wave is made.
 */
#include "tools/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tools {
namespace {

const std::string kSound = "[sound]\nlength=0.5\npeak=0.5\n";

TEST(Synth, RendersALayerAtItsStartPitchAndPeak) {
  const auto samples = Synthesize(kSound + "[a]\nwave=sine\npitch=440\nstart=0.25\ndecay=9\n");
  ASSERT_EQ(samples.size(), 22050u);
  // The layer starts at 0.25 s, so the first 0.25 * 44100 = 11025 samples must be exact silence.
  EXPECT_EQ(std::count(samples.begin(), samples.begin() + 11025, 0), 11025);
  EXPECT_NEAR(std::ranges::max(samples), 16384, 20);
  EXPECT_EQ(samples.back(), 0);
  int cycles = 0;
  // Counts upward zero crossings: 440 Hz over the remaining 0.25 s gives 110.
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
  EXPECT_NEAR(cycles, 110, 1);
}

TEST(Synth, AMistakeInARecipeFailsTheBuild) {
  // Each text holds one mistake, such as the key "gian" or a missing pitch.
  for (const char* layer :
       {"wave=sine\npitch=440\ndecay=1\ngian=2", "wave=saw\npitch=440\ndecay=1",
        "wave=sine\npitch=440\ndecay=1\ngain=loud", "wave=sine\ndecay=1",
        "wave=noise\npitch=0\ndecay=1", "wave=string\npitch=440\npitch_end=220\ndecay=1",
        "wave=string\npitch=440\ndecay=1\nbrightness=2", "wave=sine\npitch=440\ndecay=1\nheld=1"}) {
    EXPECT_THROW(Synthesize(kSound + "[a]\n" + layer), std::runtime_error) << layer;
  }
}

/// The period in samples at which `samples` repeats best, to a fraction of a sample.
double Period(const std::vector<double>& samples, double near) {
  const auto match = [&](std::size_t lag) {
    double sum = 0;
    for (std::size_t i = 0; i + lag < samples.size(); ++i) sum += samples[i] * samples[i + lag];
    return sum;
  };
  // Staying within 20% of the expected period keeps the search off its multiples, which match as
  // well.
  auto best = static_cast<std::size_t>(near * 0.8);
  for (auto lag = best; lag < near * 1.2; ++lag) best = match(lag) > match(best) ? lag : best;
  const double before = match(best - 1), at = match(best), after = match(best + 1);
  // The top of a parabola through three matches: 8, 10, 9 shifts the lag by +1/6. At 1567.98 Hz
  // whole lags are too coarse: 28 samples would mean 1575 Hz.
  return static_cast<double>(best) + (before - after) / (2 * (before - 2 * at + after));
}

TEST(Synth, AStringRingsAtItsPitchHighOrLow) {
  for (const double pitch : {82.0, 440.0, 1567.98}) {
    for (const double brightness : {0.0, 0.7}) {
      SCOPED_TRACE(testing::Message() << pitch << " Hz, brightness " << brightness);
      Layer string;
      string.wave = Wave::String;
      string.pitch = string.pitchEnd = pitch;
      string.brightness = brightness;
      string.ring = 2;
      string.decay = 9;
      std::vector<double> samples(kSynthSamplesPerSecond / 2);
      AddLayer(string, {}, samples);
      EXPECT_NEAR(kSynthSamplesPerSecond / Period(samples, kSynthSamplesPerSecond / pitch), pitch,
                  0.002 * pitch);
    }
  }
}

TEST(Synth, AHeldLayerLastsAsLongAsItsNote) {
  Layer layer;
  // A period of 100 samples, so the 100 that levelAt() scans include a crest.
  layer.pitch = layer.pitchEnd = 441;
  layer.decay = 0.2;
  const auto levelAt = [&](bool held, double seconds) {
    layer.held = held;
    NotePlay note;
    note.seconds = 1;
    std::vector<double> samples(kSynthSamplesPerSecond * 2);
    AddLayer(layer, note, samples);
    const auto from = static_cast<std::ptrdiff_t>(seconds * kSynthSamplesPerSecond);
    return *std::max_element(samples.begin() + from, samples.begin() + from + 100);
  };
  EXPECT_NEAR(levelAt(true, 0.95), 1, 0.001);
  // A held layer decays from the note's end at 1 s, so 1.2 s is one decay time later.
  EXPECT_NEAR(levelAt(true, 1.2), std::exp(-1.0), 0.01);
  EXPECT_NEAR(levelAt(false, 0.2), std::exp(-1.0), 0.01);
  EXPECT_LT(levelAt(false, 0.95), 0.01);
}

}  // namespace
}  // namespace tools
