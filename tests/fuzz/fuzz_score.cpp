#include "tests/fuzz/fuzz_target.h"
#include "tools/score.h"

// A score is read at build time, but a mistake in one must stop the build with its line, never
// hang it or crash it.
void Fuzz(std::string_view bytes) {
  tools::Score score;
  try {
    score = tools::ParseScore(bytes);
  } catch (const tools::ScoreError& error) {
    Require(error.Line() >= 1);
    return;
  }
  Require(score.loopBeats > 0 && score.tempo > 0);
  for (const auto& voice : score.voices) {
    for (const auto& note : voice.notes) {
      Require(note.beat >= 0 && note.beat < score.loopBeats && note.beats > 0);
      Require(note.beat + note.beats <= score.loopBeats + 1e-6);
    }
  }
}
