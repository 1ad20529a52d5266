#pragma once

#include <cstdint>
#include <span>

// One layer of a sound recipe, and how it sounds when a note plays it.
namespace tools {

inline constexpr std::uint32_t kSynthSamplesPerSecond = 44100;

enum class Wave { Sine, Noise, String };

/// assets/README.md says what each field does.
struct Layer {
  Wave wave = Wave::Sine;
  double start = 0, pitch = 0, pitchEnd = 0, glide = 0.1, resonance = 1, gain = 1;
  double attack = 0.001, hold = 0, decay = 0;
  double tremolo = 0, tremoloDepth = 0;
  double vibrato = 0, vibratoDepth = 0, vibratoDelay = 0;
  double ring = 1, brightness = 0.5;
  /// Whether the layer keeps its level for as long as the note is held.
  bool held = false;
};

/// How one note plays a layer. The defaults play it as a sound recipe does.
struct NotePlay {
  /// Every pitch of the layer is multiplied by this.
  double transpose = 1;
  /// The note glides from this transposition into `transpose` over `slideSeconds`.
  double slideFrom = 1;
  double slideSeconds = 0;
  /// How long the note is held; only held layers care.
  double seconds = 0;
  double gain = 1;
  /// Chooses the noise of a noise layer and of a string's pluck.
  unsigned seed = 1;
};

/// Seconds from the note's start after which the layer is too quiet to matter.
double AudibleSeconds(const Layer& layer, const NotePlay& note);

/// Adds the layer, as `note` plays it, to `mix`, which begins where the note begins.
void AddLayer(const Layer& layer, const NotePlay& note, std::span<double> mix);

}  // namespace tools
