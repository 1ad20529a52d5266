#pragma once

#include <string_view>
#include <vector>

#include "tools/synth.h"

namespace tools {

/// A sound recipe that notes play at their own pitches (see assets/README.md).
struct Instrument {
  /// The pitch, in Hz, at which the layers are written; a note of another pitch transposes them.
  double root = 0;
  /// Seconds that a slide into a note takes.
  double slide = 0.08;
  std::vector<Layer> layers;
};

/// Throws on anything in the recipe that it does not understand.
Instrument ReadInstrument(std::string_view recipe);

}  // namespace tools
