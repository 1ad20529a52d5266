#pragma once

#include "platform/clock.h"

namespace platform::testing {

/// Time passes only by sleeping or by changing `now`.
struct FakeClock final : Clock {
  std::uint32_t NowMs() override { return now; }
  void SleepMs(std::uint32_t milliseconds) override {
    now += milliseconds;
    ++sleeps;
  }

  std::uint32_t now = 0;
  int sleeps = 0;
};

}  // namespace platform::testing
