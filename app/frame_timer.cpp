#include "app/frame_timer.h"

namespace ostrel_game {
namespace {

constexpr std::uint32_t kFramesPerSecond = 30;
constexpr std::uint32_t kWindowMs = 1000;

constexpr std::uint32_t DueMs(std::uint32_t frame) { return frame * kWindowMs / kFramesPerSecond; }

}  // namespace

void FrameTimer::Init() {
  windowStart_ = clock_.NowMs();
  frames_ = 0;
  drawThisFrame_ = true;
}

void FrameTimer::WaitNextFrame() {
  ++frames_;
  drawThisFrame_ = ElapsedMs() <= DueMs(frames_ + 1);
  while (ElapsedMs() <= DueMs(frames_)) clock_.SleepMs(1);

  // Starting afresh every second also ends the catching-up after a long load.
  if (ElapsedMs() >= kWindowMs) {
    windowStart_ = clock_.NowMs();
    frames_ = 0;
  }
}

}  // namespace ostrel_game
