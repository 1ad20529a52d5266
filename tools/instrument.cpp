/*
 * Turns the text of a recipe into an Instrument, checking the header first and then the layers.
 */
#include "tools/instrument.h"

namespace tools {

Instrument ReadInstrument(std::string_view recipe) {
  auto tree = ParseRecipe(recipe);
  auto header = TakeHeader(tree, "instrument");
  Instrument instrument;
  instrument.root = header.Take<double>("root");
  instrument.slide = header.Take<double>("slide", instrument.slide);
  // Has to follow every Take, since whatever is still there by then counts as unknown.
  header.ExpectNothingLeft();
  if (instrument.root <= 0 || instrument.slide <= 0) header.Reject("root or slide is out of range");
  instrument.layers = ReadLayers(tree, LayerUse::InInstrument);
  if (instrument.layers.empty()) header.Reject("an instrument needs a layer");
  return instrument;
}

}  // namespace tools
