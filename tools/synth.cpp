/*
 * Builds a sound from a recipe in INI form by adding its layers into one buffer and scaling the
 * sum to a peak. Settings are taken out of a section as they are read, so a key that is left at
 * the end is unknown and refused. The header has to be taken from the tree before the layers are
 * read, because every section still there counts as a layer. Mistakes in a recipe are thrown as
 * std::runtime_error.
 */
#include "tools/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {
namespace {

using ostrel_game::IniTree;

constexpr double kRate = kSynthSamplesPerSecond;

Layer ReadLayer(RecipeSection section, LayerUse use) {
  Layer layer;
  const auto wave = section.Take<std::string>("wave");
  if (wave == "sine") {
    layer.wave = Wave::Sine;
  } else if (wave == "noise") {
    layer.wave = Wave::Noise;
  } else if (wave == "string") {
    layer.wave = Wave::String;
  } else {
    section.Reject("unknown wave " + wave);
  }
  layer.start = section.Take<double>("start", 0);
  layer.pitch = section.Take<double>("pitch");
  // Defaults to the pitch just read, so a layer without this key keeps its pitch.
  layer.pitchEnd = section.Take<double>("pitch_end", layer.pitch);
  layer.glide = section.Take<double>("glide", 0.1);
  layer.resonance = section.Take<double>("resonance", 1);
  layer.gain = section.Take<double>("gain", 1);
  layer.attack = section.Take<double>("attack", 0.001);
  layer.hold = section.Take<double>("hold", 0);
  layer.decay = section.Take<double>("decay");
  layer.tremolo = section.Take<double>("tremolo", 0);
  layer.tremoloDepth = section.Take<double>("tremolo_depth", 0);
  layer.vibrato = section.Take<double>("vibrato", 0);
  layer.vibratoDepth = section.Take<double>("vibrato_depth", 0);
  layer.vibratoDelay = section.Take<double>("vibrato_delay", 0);
  layer.ring = section.Take<double>("ring", 1);
  layer.brightness = section.Take<double>("brightness", 0.5);
  // In a plain sound the key is not taken, so ExpectNothingLeft refuses it as unknown.
  if (use == LayerUse::InInstrument) layer.held = section.Take<bool>("held", false);
  section.ExpectNothingLeft();
  // These must all be above 0, and both pitches must lie below half the sample rate, the highest
  // frequency that samples can carry.
  if (std::min({layer.pitch, layer.pitchEnd, layer.glide, layer.resonance, layer.decay,
                layer.ring}) <= 0 ||
      std::max(layer.pitch, layer.pitchEnd) >= kRate / 2) {
    section.Reject("a pitch, glide, resonance, decay or ring is out of range");
  }
  if (std::min({layer.start, layer.attack, layer.hold, layer.vibratoDepth, layer.vibratoDelay}) <
          0 ||
      layer.brightness < 0 || layer.brightness > 1) {
    section.Reject("a start, attack, hold, vibrato or brightness is out of range");
  }
  if (layer.wave == Wave::String && (layer.pitchEnd != layer.pitch || layer.vibratoDepth > 0)) {
    section.Reject("a string keeps its pitch");
  }
  return layer;
}

/// Scales to the peak, and fades the last moment out so that the sound never ends on a click.
std::vector<std::int16_t> Master(std::span<const double> mix, double peak) {
  constexpr double kFadeSamples = 0.01 * kRate;
  // Starts just above 0 so that a silent mix is not divided by zero.
  double loudest = 1e-9;
  for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
  std::vector<std::int16_t> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    // Falls in a straight line over the last 0.01 seconds and reaches exactly 0 on the last
    // sample.
    const double fade = std::min(1.0, static_cast<double>(mix.size() - 1 - i) / kFadeSamples);
    // The loudest sample becomes `peak`, which Synthesize holds to at most 1, so the product fits
    // 16 bits.
    samples[i] = static_cast<std::int16_t>(std::lround(mix[i] / loudest * peak * fade * INT16_MAX));
  }
  return samples;
}

}  // namespace

void RecipeSection::ExpectNothingLeft() const {
  if (!keys_.empty()) Reject("unknown key " + keys_.front().first);
}

void RecipeSection::Reject(const std::string& why) const {
  throw std::runtime_error("[" + name_ + "]: " + why);
}

IniTree ParseRecipe(std::string_view recipe) {
  IniTree tree;
  if (const auto error = ostrel_game::ParseIni(recipe, tree)) {
    throw std::runtime_error("line " + std::to_string(error->line) + ": " + error->reason);
  }
  return tree;
}

RecipeSection TakeHeader(IniTree& recipe, const std::string& name) {
  const auto header = recipe.get_child_optional(name);
  if (!header) throw std::runtime_error("the recipe has no [" + name + "]");
  RecipeSection section(name, *header);
  // Without this, ReadLayers would read the header as a layer.
  recipe.erase(name);
  return section;
}

std::vector<Layer> ReadLayers(const IniTree& recipe, LayerUse use) {
  std::vector<Layer> layers;
  for (const auto& [name, keys] : recipe) layers.push_back(ReadLayer({name, keys}, use));
  return layers;
}

std::vector<std::int16_t> Synthesize(std::string_view recipe) {
  auto tree = ParseRecipe(recipe);
  auto sound = TakeHeader(tree, "sound");
  const auto seconds = sound.Take<double>("length");
  const auto peak = sound.Take<double>("peak");
  sound.ExpectNothingLeft();
  if (seconds <= 0 || peak <= 0 || peak > 1) sound.Reject("length or peak is out of range");

  std::vector<double> mix(static_cast<std::size_t>(seconds * kRate));
  NotePlay play;
  play.seed = 0;
  for (const Layer& layer : ReadLayers(tree, LayerUse::InSound)) {
    // Each layer gets its own seed, counting from 1 in the order of the recipe.
    ++play.seed;
    AddLayer(layer, play, mix);
  }
  return Master(mix, peak);
}

}  // namespace tools
