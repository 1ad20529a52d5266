#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini_file.h"
#include "tools/layer.h"

namespace tools {

/// Renders a sound recipe (see assets/README.md) to mono samples, the same ones every time.
/// Throws on anything in the recipe that it does not understand.
std::vector<std::int16_t> Synthesize(std::string_view recipe);

/// Hands out each key of one section of a recipe once, so that a misspelt one is left over and
/// noticed.
class RecipeSection {
 public:
  RecipeSection(std::string name, ostrel_game::IniTree keys)
      : name_(std::move(name)), keys_(std::move(keys)) {}

  template <class T>
  T Take(const std::string& key, std::optional<T> fallback = std::nullopt) {
    const auto value = keys_.get_optional<T>(key);
    const bool present = keys_.erase(key) > 0;
    if (value) return *value;
    if (present || !fallback) Reject(key + " needs a valid value");
    return *fallback;
  }

  void ExpectNothingLeft() const;
  [[noreturn]] void Reject(const std::string& why) const;

 private:
  std::string name_;
  ostrel_game::IniTree keys_;
};

enum class LayerUse { InSound, InInstrument };

/// A recipe's sections by name. Throws with the line of anything that is not INI.
ostrel_game::IniTree ParseRecipe(std::string_view recipe);
/// The header section (`[sound]`, `[instrument]`) of a recipe. Throws when it is missing.
RecipeSection TakeHeader(ostrel_game::IniTree& recipe, const std::string& name);
/// Every section but the header, as layers. Throws on a key it does not understand.
std::vector<Layer> ReadLayers(const ostrel_game::IniTree& recipe, LayerUse use);

}  // namespace tools
