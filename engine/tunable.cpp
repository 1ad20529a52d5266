/*
 * Holds the list that tunables enter themselves in as they are constructed, and fills each one
 * from the parameter file by the type its binding points at.
 */
#include "engine/tunable.h"

#include "engine/parameter_file.h"

namespace ostrel_game {
namespace {

struct ValueReader {
  void operator()(float* value) const { *value = file.GetFloat(key); }
  void operator()(std::int32_t* value) const { *value = file.GetInt(key); }
  void operator()(std::uint32_t* value) const { *value = file.GetUInt(key); }
  void operator()(std::string* value) const { *value = file.GetString(key); }

  const ParameterFile& file;
  const char* key;
};

}  // namespace

// The list is a function-local static so that it exists before the first global tunable, in
// whichever source file, adds itself.
std::vector<TunableBinding>& TunableBindings() {
  static std::vector<TunableBinding> bindings;
  return bindings;
}

void BindTunables(const ParameterFile& file) {
  for (const TunableBinding& binding : TunableBindings()) {
    std::visit(ValueReader{file, binding.key}, binding.value);
  }
}

}  // namespace ostrel_game
