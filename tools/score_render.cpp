#include "tools/score_render.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <span>

#include "tools/limiter.h"
#include "tools/reverb.h"

namespace tools {
namespace {

constexpr double kRate = kSynthSamplesPerSecond;
/// Above this a layer would fold back down as a false tone, so a note that high leaves it out.
constexpr double kHighestPitch = 0.45 * kRate;
/// How far a humanized note strays, at `humanize=1`.
constexpr double kStraySeconds = 0.006;
constexpr double kStrayStrength = 0.06;
/// The most that limiting may take off the loudest peak: 6 dB.
constexpr double kMostLimiting = 2;

/// A loop of samples: whatever is written past its end comes round to its start.
class Loop {
 public:
  explicit Loop(std::size_t length) : samples_(length) {}

  void Add(std::int64_t start, std::span<const double> sound) {
    const auto length = static_cast<std::int64_t>(samples_.size());
    auto at = static_cast<std::size_t>(((start % length) + length) % length);
    for (const double sample : sound) {
      samples_[at] += sample;
      if (++at == samples_.size()) at = 0;
    }
  }
  std::span<const double> Samples() const { return samples_; }

 private:
  std::vector<double> samples_;
};

class Stray {
 public:
  explicit Stray(unsigned seed) : random_(seed) {}
  /// Evenly from -1 to 1.
  double Next() { return static_cast<double>(random_()) * 0x1p-31 - 1; }

 private:
  std::mt19937 random_;
};

double HighestPitch(const Layer& layer) { return std::max(layer.pitch, layer.pitchEnd); }

/// How a voice plays its notes on its instrument, each a little off if it is humanized.
class Player {
 public:
  Player(const ScoreVoice& voice, unsigned seed, const Instrument& instrument,
         double secondsPerBeat)
      : voice_(voice),
        seed_(seed),
        instrument_(instrument),
        secondsPerBeat_(secondsPerBeat),
        shift_(std::exp2(voice.transpose / 12)),
        stray_(seed) {}

  /// Adds the voice's `n`th note to `loop`.
  void Play(std::size_t n, Loop& loop) {
    const ScoreNote& note = voice_.notes[n];
    NotePlay play;
    play.transpose = Transposition(note.hertz);
    play.slideFrom = note.slideFromHertz ? Transposition(note.slideFromHertz) : play.transpose;
    play.slideSeconds = note.slideFromHertz ? instrument_.slide : 0;
    play.seconds = note.beats * secondsPerBeat_;
    play.gain = note.velocity * (1 + voice_.humanize * kStrayStrength * stray_.Next());
    const double start =
        note.beat * secondsPerBeat_ + voice_.humanize * kStraySeconds * stray_.Next();
    Render(play, static_cast<unsigned>(n), loop.Samples().size());
    loop.Add(std::lround(start * kRate), sound_);
  }

 private:
  double Transposition(const std::optional<double>& hertz) const {
    return (hertz ? *hertz / instrument_.root : 1) * shift_;
  }

  /// The note's layers, for as long as any can be heard, but at most four turns of the loop.
  void Render(NotePlay play, unsigned n, std::size_t loopLength) {
    double audible = 0;
    for (const Layer& layer : instrument_.layers) {
      audible = std::max(audible, AudibleSeconds(layer, play));
    }
    sound_.assign(std::min(static_cast<std::size_t>(audible * kRate) + 1, 4 * loopLength), 0);
    for (std::size_t k = 0; k < instrument_.layers.size(); ++k) {
      const Layer& layer = instrument_.layers[k];
      if (HighestPitch(layer) * std::max(play.transpose, play.slideFrom) >= kHighestPitch) continue;
      play.seed = seed_ * 1'000'003u + n * 7919u + static_cast<unsigned>(k);
      const auto samples = static_cast<std::size_t>(AudibleSeconds(layer, play) * kRate) + 1;
      AddLayer(layer, play, std::span(sound_).first(std::min(samples, sound_.size())));
    }
  }

  const ScoreVoice& voice_;
  unsigned seed_;
  const Instrument& instrument_;
  double secondsPerBeat_;
  double shift_;
  Stray stray_;
  std::vector<double> sound_;
};

Loop RenderVoice(const ScoreVoice& voice, unsigned seed, const Instrument& instrument,
                 double secondsPerBeat, std::size_t length) {
  Loop loop(length);
  Player player(voice, seed, instrument, secondsPerBeat);
  for (std::size_t n = 0; n < voice.notes.size(); ++n) player.Play(n, loop);
  return loop;
}

const Instrument& InstrumentOf(const ScoreVoice& voice, const InstrumentSource& instruments,
                               std::map<std::string, Instrument>& loaded) {
  auto instrument = loaded.find(voice.instrument);
  if (instrument != loaded.end()) return instrument->second;
  try {
    return loaded.emplace(voice.instrument, instruments(voice.instrument)).first->second;
  } catch (const std::exception& error) {
    throw ScoreError(voice.line, "instrument " + voice.instrument + ": " + error.what());
  }
}

/// The room's echo of `room`, added to both sides. Once round the loop fills the room with the
/// end's echo, which the second round starts in.
void AddRoom(const Score& score, std::span<const double> room, StereoMix& mix) {
  Reverb reverb(score.reverbSeconds, score.reverbDamping);
  for (const double sample : room) reverb.Next(sample);
  for (std::size_t i = 0; i < room.size(); ++i) {
    const auto [left, right] = reverb.Next(room[i]);
    mix.left[i] += left;
    mix.right[i] += right;
  }
}

}  // namespace

std::vector<std::int16_t> MasterScore(const Score& score, const StereoMix& mix) {
  auto left = mix.left, right = mix.right;
  double power = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    power += left[i] * left[i] + right[i] * right[i];
    loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
  }
  const double rms = std::sqrt(power / static_cast<double>(2 * left.size()));
  if (rms == 0) throw ScoreError(1, "the score is silent");
  // Peaks may be limited by a few dB; a score that is louder still is turned down as a whole.
  const double scale =
      std::min(std::pow(10.0, score.level / 20) / rms, kMostLimiting * score.peak / loudest);
  LimitPeaks(left, right, score.peak / scale);
  std::vector<std::int16_t> samples(2 * left.size());
  for (std::size_t i = 0; i < left.size(); ++i) {
    samples[2 * i] = static_cast<std::int16_t>(std::lround(left[i] * scale * INT16_MAX));
    samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(right[i] * scale * INT16_MAX));
  }
  return samples;
}

StereoMix MixScore(const Score& score, const InstrumentSource& instruments) {
  const double secondsPerBeat = 60 / score.tempo;
  const auto length =
      static_cast<std::size_t>(std::lround(score.loopBeats * secondsPerBeat * kRate));
  StereoMix mix{std::vector<double>(length), std::vector<double>(length)};
  std::vector<double> room(length);
  std::map<std::string, Instrument> loaded;
  for (std::size_t v = 0; v < score.voices.size(); ++v) {
    const ScoreVoice& voice = score.voices[v];
    const Loop loop = RenderVoice(voice, static_cast<unsigned>(v + 1),
                                  InstrumentOf(voice, instruments, loaded), secondsPerBeat, length);
    const double angle = (voice.pan + 1) * std::numbers::pi / 4;
    const double toLeft = voice.gain * std::cos(angle), toRight = voice.gain * std::sin(angle);
    const double toRoom = voice.gain * voice.reverb;
    const auto samples = loop.Samples();
    for (std::size_t i = 0; i < length; ++i) {
      mix.left[i] += samples[i] * toLeft;
      mix.right[i] += samples[i] * toRight;
      room[i] += samples[i] * toRoom;
    }
  }
  AddRoom(score, room, mix);
  return mix;
}

}  // namespace tools
