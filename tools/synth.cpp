#include "tools/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/ini_file.h"

namespace tools {
namespace {

using ostrel_game::IniTree;

constexpr double kRate = kSynthSamplesPerSecond;
constexpr double kTau = 2 * std::numbers::pi;

/// Hands out each key once, so that a misspelt one is left over and noticed.
class Section {
 public:
  Section(const std::string& name, const IniTree& keys) : name_(name), keys_(keys) {}

  template <class T>
  T Take(const std::string& key, std::optional<T> fallback = std::nullopt) {
    const auto value = keys_.get_optional<T>(key);
    const bool present = keys_.erase(key) > 0;
    if (value) return *value;
    if (present || !fallback) Reject(key + " needs a valid value");
    return *fallback;
  }

  void ExpectNothingLeft() const {
    if (!keys_.empty()) Reject("unknown key " + keys_.front().first);
  }
  [[noreturn]] void Reject(const std::string& why) const {
    throw std::runtime_error("[" + name_ + "]: " + why);
  }

 private:
  std::string name_;
  IniTree keys_;
};

struct Layer {
  bool isNoise;
  double start, pitch, pitchEnd, glide, resonance, gain, attack, hold, decay, tremolo, tremoloDepth;

  double PitchAt(double t) const {
    return pitch * std::pow(pitchEnd / pitch, std::min(t / glide, 1.0));
  }
  double LevelAt(double t) const {
    const double envelope =
        t < attack ? t / attack : std::exp(-std::max(0.0, t - attack - hold) / decay);
    return gain * envelope * (1 - tremoloDepth * (1 - std::cos(kTau * tremolo * t)) / 2);
  }
};

Layer ReadLayer(Section section) {
  Layer layer;
  const auto wave = section.Take<std::string>("wave");
  if (wave != "noise" && wave != "sine") section.Reject("unknown wave " + wave);
  layer.isNoise = wave == "noise";
  layer.start = section.Take<double>("start", 0);
  layer.pitch = section.Take<double>("pitch");
  layer.pitchEnd = section.Take<double>("pitch_end", layer.pitch);
  layer.glide = section.Take<double>("glide", 0.1);
  layer.resonance = section.Take<double>("resonance", 1);
  layer.gain = section.Take<double>("gain", 1);
  layer.attack = section.Take<double>("attack", 0.001);
  layer.hold = section.Take<double>("hold", 0);
  layer.decay = section.Take<double>("decay");
  layer.tremolo = section.Take<double>("tremolo", 0);
  layer.tremoloDepth = section.Take<double>("tremolo_depth", 0);
  section.ExpectNothingLeft();
  if (std::min({layer.pitch, layer.pitchEnd, layer.glide, layer.resonance, layer.decay}) <= 0 ||
      std::max(layer.pitch, layer.pitchEnd) >= kRate / 2) {
    section.Reject("a pitch, glide, resonance or decay is out of range");
  }
  return layer;
}

/// White noise through a state-variable band-pass, about as loud as a sine at any setting.
class NoiseBand {
 public:
  explicit NoiseBand(unsigned seed) : random_(seed) {}

  double Next(double pitch, double resonance) {
    const double white = static_cast<double>(random_()) * 0x1p-31 - 1;
    const double g = std::tan(kTau / 2 * pitch / kRate);
    const double band = (band_ + g * (white - low_)) / (1 + g * (g + 1 / resonance));
    band_ = 2 * band - band_;
    low_ += 2 * g * band;
    return band / std::sqrt(g * resonance);
  }

 private:
  std::mt19937 random_;
  double band_ = 0;
  double low_ = 0;
};

void AddLayer(const Layer& layer, unsigned seed, std::span<double> mix) {
  NoiseBand noise(seed);
  double phase = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / kRate - layer.start;
    if (t < 0) continue;
    const double pitch = layer.PitchAt(t);
    phase += kTau * pitch / kRate;
    mix[i] +=
        layer.LevelAt(t) * (layer.isNoise ? noise.Next(pitch, layer.resonance) : std::sin(phase));
  }
}

/// Scales to the peak, and fades the last moment out so that the sound never ends on a click.
std::vector<std::int16_t> Master(std::span<const double> mix, double peak) {
  constexpr double kFadeSamples = 0.01 * kRate;
  double loudest = 1e-9;
  for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
  std::vector<std::int16_t> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const double fade = std::min(1.0, static_cast<double>(mix.size() - 1 - i) / kFadeSamples);
    samples[i] = static_cast<std::int16_t>(std::lround(mix[i] / loudest * peak * fade * INT16_MAX));
  }
  return samples;
}

}  // namespace

std::vector<std::int16_t> Synthesize(std::string_view recipe) {
  IniTree tree;
  if (const auto error = ostrel_game::ParseIni(recipe, tree)) {
    throw std::runtime_error("line " + std::to_string(error->line) + ": " + error->reason);
  }
  Section sound("sound", tree.get_child("sound"));
  const auto seconds = sound.Take<double>("length");
  const auto peak = sound.Take<double>("peak");
  sound.ExpectNothingLeft();
  if (seconds <= 0 || peak <= 0 || peak > 1) sound.Reject("length or peak is out of range");

  tree.erase("sound");
  std::vector<double> mix(static_cast<std::size_t>(seconds * kRate));
  unsigned seed = 0;
  for (const auto& [name, keys] : tree) AddLayer(ReadLayer({name, keys}), ++seed, mix);
  return Master(mix, peak);
}

}  // namespace tools
