#pragma once

#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Milliseconds from an arbitrary start; wraps around at 2^32.
  virtual std::uint32_t NowMs() = 0;
  virtual void SleepMs(std::uint32_t milliseconds) = 0;
};

}  // namespace platform
