#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

/// Each target defines this, and aborts when a promise of its reader does not hold.
void Fuzz(std::string_view bytes);

inline void Require(bool promise) {
  if (!promise) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
