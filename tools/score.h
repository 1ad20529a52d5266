#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A piece of music written as text (assets/README.md describes the notation), read into the notes
// that each voice plays over one turn of the loop.
namespace tools {

struct ScoreNote {
  /// From the start of the loop.
  double beat = 0;
  double beats = 0;
  /// Empty for the instrument's own pitch (`x`).
  std::optional<double> hertz;
  /// Where a slide into the note starts; empty when it does not slide.
  std::optional<double> slideFromHertz;
  /// 1 is forte.
  double velocity = 0;
};

struct ScoreVoice {
  std::string name;
  std::string instrument;
  /// Where the voice is declared, for errors about it.
  int line = 0;
  double gain = 1;
  /// -1 is left, 1 right.
  double pan = 0;
  /// How much of the voice goes into the room.
  double reverb = 0;
  /// Semitones.
  double transpose = 0;
  /// How much the timing and strength of its notes wander; 0 plays them exactly.
  double humanize = 1;
  std::vector<ScoreNote> notes;
};

struct Score {
  double tempo = 0;
  double beatsPerBar = 4;
  double beatsPerCell = 0.5;
  /// The loudness of the loop, in dB of full scale (RMS).
  double level = -20;
  /// The loudest sample allowed, as a share of full scale.
  double peak = 0.7;
  double reverbSeconds = 2;
  double reverbDamping = 0.4;
  double loopBeats = 0;
  std::vector<ScoreVoice> voices;
};

/// A mistake in a score, with the line where it is.
class ScoreError : public std::runtime_error {
 public:
  ScoreError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

/// Throws a `ScoreError` at the first mistake.
Score ParseScore(std::string_view text);

/// The frequency of a note name such as "A4" (440) or "Eb5"; empty if it is none.
std::optional<double> NoteHertz(std::string_view name);

}  // namespace tools
