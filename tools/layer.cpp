#include "tools/layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

namespace tools {
namespace {

constexpr double kRate = kSynthSamplesPerSecond;
constexpr double kTau = 2 * std::numbers::pi;
/// 70 dB below a layer at full strength, which is below hearing under the rest of the music.
constexpr double kQuietest = 3e-4;
/// Music holds thousands of layers, so each is worked out a block of samples at a time, in tight
/// loops that keep their state in registers.
constexpr std::size_t kBlock = 256;
/// The sine and the envelope step by multiplication, and start afresh from the true value this
/// often, before rounding can creep in.
constexpr int kExactEvery = 1024;

/// A point going round the unit circle, turned by multiplying instead of calling cos and sin.
struct Rotor {
  double cos = 1, sin = 0;

  static Rotor At(double angle) { return {std::cos(angle), std::sin(angle)}; }
  void Turn(const Rotor& by) {
    const double turnedCos = cos * by.cos - sin * by.sin;
    sin = sin * by.cos + cos * by.sin;
    cos = turnedCos;
  }
};

/// Seconds into the layer at sample `i` of the note.
double TimeAt(const Layer& layer, std::size_t i) {
  return static_cast<double>(i) / kRate - layer.start;
}

double PitchAt(const Layer& layer, double t) {
  return layer.pitch * std::pow(layer.pitchEnd / layer.pitch, std::min(t / layer.glide, 1.0));
}

/// The hold of a held layer lasts until the note is let go.
double HoldOf(const Layer& layer, const NotePlay& note) {
  return layer.held ? std::max(layer.hold, note.seconds - layer.start - layer.attack) : layer.hold;
}

/// What the note does to the layer's pitch at `t` seconds into the layer.
double NoteBendAt(const Layer& layer, const NotePlay& note, double t) {
  double bend = note.transpose;
  const double sinceNote = t + layer.start;
  if (sinceNote < note.slideSeconds) {
    bend *= std::pow(note.slideFrom / note.transpose, 1 - sinceNote / note.slideSeconds);
  }
  if (layer.vibratoDepth > 0) {
    const double share = layer.vibratoDelay > 0 ? std::min(t / layer.vibratoDelay, 1.0) : 1.0;
    bend *= std::exp2(layer.vibratoDepth / 12 * share * std::sin(kTau * layer.vibrato * t));
  }
  return bend;
}

/// The first sample of the note at which `reached` holds, which then holds for every later one;
/// the search starts near `seconds`.
template <class Reached>
std::size_t FirstSampleWhere(double seconds, Reached reached) {
  auto first = static_cast<std::size_t>(std::max(0.0, std::floor(seconds * kRate)));
  while (first > 0 && reached(first - 1)) --first;
  while (!reached(first)) ++first;
  return first;
}

/// A rise, a hold, then a fall to a third in every `decay` seconds, and the tremolo over it all.
class Envelope {
 public:
  Envelope(const Layer& layer, double hold)
      : layer_(layer),
        hold_(hold),
        fallStep_(std::exp(-1 / (kRate * layer.decay))),
        risen_(FirstSampleWhere(layer.start + layer.attack,
                                [&](std::size_t i) { return TimeAt(layer, i) >= layer.attack; })),
        falling_(FirstSampleWhere(layer.start + layer.attack + hold, [&](std::size_t i) {
          return TimeAt(layer, i) - layer.attack - hold > 0;
        })) {}

  void Fill(std::size_t first, std::span<double> out) {
    for (std::size_t j = 0; j < out.size(); ++j) {
      const std::size_t i = first + j;
      double envelope = 1;
      if (i < risen_) {
        envelope = TimeAt(layer_, i) / layer_.attack;
      } else if (i >= falling_) {
        if (++sinceExact_ >= kExactEvery) {
          sinceExact_ = 0;
          fall_ = std::exp(-(TimeAt(layer_, i) - layer_.attack - hold_) / layer_.decay);
        } else {
          fall_ *= fallStep_;
        }
        envelope = fall_;
      }
      out[j] = layer_.gain * envelope;
    }
    if (layer_.tremoloDepth == 0) return;
    for (std::size_t j = 0; j < out.size(); ++j) {
      if (++tremoloSinceExact_ >= kExactEvery) {
        tremoloSinceExact_ = 0;
        tremolo_ = Rotor::At(kTau * layer_.tremolo * TimeAt(layer_, first + j));
      } else {
        tremolo_.Turn(tremoloStep_);
      }
      out[j] *= 1 - layer_.tremoloDepth * (1 - tremolo_.cos) / 2;
    }
  }

 private:
  const Layer& layer_;
  double hold_;
  double fallStep_;
  /// Samples from which the rise is over and from which the fall has begun.
  std::size_t risen_, falling_;
  int sinceExact_ = kExactEvery;
  double fall_ = 1;
  int tremoloSinceExact_ = kExactEvery;
  Rotor tremolo_;
  Rotor tremoloStep_ = Rotor::At(kTau * layer_.tremolo / kRate);
};

/// The pitch of a layer as a note plays it. While it glides it is worked out afresh for every
/// sample; after that a vibrato moves it in small steps, which the ear cannot tell apart.
class PitchTrack {
 public:
  PitchTrack(const Layer& layer, const NotePlay& note)
      : layer_(layer),
        note_(note),
        // A pitch that starts where it ends has nothing to glide through.
        gliding_(layer.pitchEnd != layer.pitch || note.slideSeconds > 0) {
    if (!gliding_) settled_ = layer.pitch;
    pitch_ = settled_ * NoteBendAt(layer, note, 0);
  }

  /// Returns how many samples at the front of `out` still glide.
  std::size_t Fill(std::size_t first, std::span<double> out) {
    std::size_t gliding = 0;
    for (std::size_t j = 0; j < out.size(); ++j) {
      const double t = TimeAt(layer_, first + j);
      if (gliding_) {
        gliding_ = t < layer_.glide || t + layer_.start < note_.slideSeconds;
        if (gliding_) ++gliding;
        if (!gliding_) settled_ = PitchAt(layer_, t);
        pitch_ = PitchAt(layer_, t) * NoteBendAt(layer_, note_, t);
      } else if (layer_.vibratoDepth > 0 && ++sinceStep_ == kVibratoStep) {
        sinceStep_ = 0;
        pitch_ = settled_ * NoteBendAt(layer_, note_, t);
      }
      out[j] = pitch_;
    }
    return gliding;
  }

 private:
  static constexpr int kVibratoStep = 32;

  const Layer& layer_;
  const NotePlay& note_;
  bool gliding_;
  double settled_ = 0;
  double pitch_ = 0;
  int sinceStep_ = 0;
};

/// A sine that calls sin only while its pitch glides, and otherwise turns a rotor.
class SineWave {
 public:
  void Fill(std::span<const double> pitches, std::size_t gliding, std::span<double> out) {
    for (std::size_t j = 0; j < gliding; ++j) {
      phase_ += kTau * pitches[j] / kRate;
      out[j] = std::sin(phase_);
    }
    if (gliding > 0) sinceExact_ = kExactEvery;
    double phase = phase_;
    Rotor rotor = rotor_;
    for (std::size_t j = gliding; j < out.size(); ++j) {
      const double step = kTau * pitches[j] / kRate;
      phase += step;
      if (++sinceExact_ >= kExactEvery) {
        sinceExact_ = 0;
        stepOf_ = -1;
        rotor = Rotor::At(phase);
      } else {
        if (pitches[j] != stepOf_) {
          stepOf_ = pitches[j];
          step_ = Rotor::At(step);
        }
        rotor.Turn(step_);
      }
      out[j] = rotor.sin;
    }
    phase_ = phase;
    rotor_ = rotor;
  }

 private:
  double phase_ = 0;
  int sinceExact_ = kExactEvery;
  Rotor rotor_;
  /// The turn of one sample at the pitch `stepOf_`.
  Rotor step_;
  double stepOf_ = -1;
};

/// White noise through a state-variable band-pass, about as loud as a sine at any setting.
class NoiseBand {
 public:
  NoiseBand(unsigned seed, double resonance) : random_(seed), resonance_(resonance) {}

  void Fill(std::span<const double> pitches, std::span<double> out) {
    double band = band_, low = low_;
    for (std::size_t j = 0; j < out.size(); ++j) {
      const double white = static_cast<double>(random_()) * 0x1p-31 - 1;
      if (pitches[j] != tunedTo_) Tune(pitches[j]);
      const double next = (band + g_ * (white - low)) * inverseDivisor_;
      band = 2 * next - band;
      low += 2 * g_ * next;
      out[j] = next * inverseLoudness_;
    }
    band_ = band;
    low_ = low;
  }

 private:
  void Tune(double pitch) {
    tunedTo_ = pitch;
    g_ = std::tan(kTau / 2 * pitch / kRate);
    inverseDivisor_ = 1 / (1 + g_ * (g_ + 1 / resonance_));
    inverseLoudness_ = 1 / std::sqrt(g_ * resonance_);
  }

  std::mt19937 random_;
  double resonance_;
  double tunedTo_ = -1;
  double g_ = 0, inverseDivisor_ = 1, inverseLoudness_ = 1;
  double band_ = 0, low_ = 0;
};

/// A plucked string (Karplus and Strong): a burst of noise running round a delay line whose
/// length is one period, losing its highs a little on every turn.
class PluckedString {
 public:
  PluckedString(double pitch, double ring, double brightness, unsigned seed) {
    const double period = kRate / pitch;
    // The loop averages neighbours with weights 1 - s and s, which delays it by s samples. At 0.5
    // the highest tones die at once; below it they ring a few turns, which a bright string does.
    mellow_ = 0.5 - 0.25 * brightness;
    const std::size_t whole = std::max<std::size_t>(
        2, static_cast<std::size_t>(std::floor(period - mellow_ - kLeastAllPassDelay)));
    const double fraction = period - mellow_ - static_cast<double>(whole);
    allPass_ = (1 - fraction) / (1 + fraction);
    const double w = kTau * pitch / kRate;
    const double filterGain = std::sqrt(1 - 2 * mellow_ * (1 - mellow_) * (1 - std::cos(w)));
    loss_ = std::min(1.0, std::exp(-1 / (ring * pitch)) / filterGain);
    Excite(whole, brightness, seed);
  }

  void Fill(std::span<double> out) {
    for (double& sample : out) {
      const double now = line_[position_];
      const double filtered = loss_ * ((1 - mellow_) * now + mellow_ * previous_);
      previous_ = now;
      const double delayed = allPass_ * filtered + allPassIn_ - allPass_ * allPassOut_;
      allPassIn_ = filtered;
      allPassOut_ = delayed;
      line_[position_] = delayed;
      if (++position_ == line_.size()) position_ = 0;
      sample = now;
    }
  }

 private:
  // An all-pass delays by between this and one more sample without colouring the sound.
  static constexpr double kLeastAllPassDelay = 0.1;

  /// Noise, duller for a duller string, without an offset and about as loud as a sine.
  void Excite(std::size_t length, double brightness, unsigned seed) {
    std::mt19937 random(seed);
    line_.resize(length);
    const double smoothing = 0.1 + 0.5 * brightness;
    double smooth = 0;
    for (double& sample : line_) {
      smooth += smoothing * (static_cast<double>(random()) * 0x1p-31 - 1 - smooth);
      sample = smooth;
    }
    double mean = 0;
    for (const double sample : line_) mean += sample / static_cast<double>(length);
    double power = 1e-12;
    for (double& sample : line_) {
      sample -= mean;
      power += sample * sample / static_cast<double>(length);
    }
    for (double& sample : line_) sample *= std::sqrt(0.5 / power);
  }

  std::vector<double> line_;
  std::size_t position_ = 0;
  double mellow_ = 0, loss_ = 1, allPass_ = 0;
  double previous_ = 0, allPassIn_ = 0, allPassOut_ = 0;
};

}  // namespace

double AudibleSeconds(const Layer& layer, const NotePlay& note) {
  const double full = layer.attack + HoldOf(layer, note);
  // How many decay times it takes to fall to the quietest level worth working out.
  const double decays = std::log(std::max(1.0, note.gain * layer.gain / kQuietest));
  if (layer.wave != Wave::String) return layer.start + full + layer.decay * decays;
  // A string dies away on its own from the start, and faster still once the envelope falls.
  const double alone = layer.ring * decays;
  if (alone <= full) return layer.start + alone;
  return layer.start + (decays + full / layer.decay) / (1 / layer.ring + 1 / layer.decay);
}

void AddLayer(const Layer& layer, const NotePlay& note, std::span<double> mix) {
  Envelope envelope(layer, HoldOf(layer, note));
  PitchTrack track(layer, note);
  SineWave sine;
  std::optional<NoiseBand> noise;
  std::optional<PluckedString> string;
  if (layer.wave == Wave::Noise) noise.emplace(note.seed, layer.resonance);
  if (layer.wave == Wave::String) {
    string.emplace(layer.pitch * note.transpose, layer.ring, layer.brightness, note.seed);
  }
  std::array<double, kBlock> pitches, waves, levels;
  const std::size_t begun =
      FirstSampleWhere(layer.start, [&](std::size_t i) { return TimeAt(layer, i) >= 0; });
  for (std::size_t first = begun; first < mix.size(); first += kBlock) {
    const std::size_t count = std::min(kBlock, mix.size() - first);
    const auto wave = std::span(waves).first(count);
    const auto level = std::span(levels).first(count);
    if (string) {
      string->Fill(wave);
    } else {
      const auto pitch = std::span(pitches).first(count);
      const std::size_t gliding = track.Fill(first, pitch);
      if (noise) {
        noise->Fill(pitch, wave);
      } else {
        sine.Fill(pitch, gliding, wave);
      }
    }
    envelope.Fill(first, level);
    for (std::size_t j = 0; j < count; ++j) mix[first + j] += note.gain * level[j] * wave[j];
  }
}

}  // namespace tools
