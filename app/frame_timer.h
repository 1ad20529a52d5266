#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace ostrel_game {

/// Paces the game at 30 frames a second. Updates are never skipped; a slow machine loses draws.
class FrameTimer {
 public:
  explicit FrameTimer(platform::Clock& clock) : clock_(clock) {}

  void Init();
  /// Sleeps until the next frame is due, unless that frame is already more than a slot late.
  void WaitNextFrame();
  bool DrawThisFrame() const { return drawThisFrame_; }

 private:
  std::uint32_t ElapsedMs() const { return clock_.NowMs() - windowStart_; }

  platform::Clock& clock_;
  std::uint32_t windowStart_ = 0;
  std::uint32_t frames_ = 0;
  bool drawThisFrame_ = true;
};

}  // namespace ostrel_game
