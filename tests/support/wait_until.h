#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

/// For what another thread or process will do. The default limit only ends a failing test: it is
/// far beyond what even a sanitizer build on a busy machine needs.
inline bool WaitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds patience = std::chrono::seconds(40)) {
  const auto limit = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace test_support
