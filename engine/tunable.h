#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ostrel_game {

class ParameterFile;

struct TunableBinding {
  const char* key;
  std::variant<float*, std::int32_t*, std::uint32_t*, std::string*> value;
};

/// Every tunable of the program.
std::vector<TunableBinding>& TunableBindings();

/// Gives every tunable the value of its key. Runs once, at the start of `main`.
void BindTunables(const ParameterFile& file);

/// A gameplay value from the tuning file. Declare it as an inline global beside the class that
/// reads it; declaring it is all it takes to have it bound. It is 0 or empty until then, so static
/// initialisers must not read it.
template <class T>
class Tunable {
 public:
  explicit Tunable(const char* key) { TunableBindings().push_back({key, &value_}); }
  Tunable(const Tunable&) = delete;
  Tunable& operator=(const Tunable&) = delete;

  const T& Get() const { return value_; }
  operator const T&() const { return value_; }

 private:
  // Mutable so that the globals can be const to everything but the binding.
  mutable T value_{};
};

using FloatTunable = Tunable<float>;
using IntTunable = Tunable<std::int32_t>;
using UIntTunable = Tunable<std::uint32_t>;
using TextTunable = Tunable<std::string>;

}  // namespace ostrel_game
