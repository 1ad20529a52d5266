#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/texture_manager.h"
#include "platform/graphics_device.h"
#include "platform/sprite_batch.h"
#include "platform/system.h"

namespace bench {

/// A window with the game's device and sprite batch, set as `MainDevice` and `MainSprite`, with
/// the game's packs, whenever a benchmark asks for it. One is kept for every benchmark that draws
/// into a window of its size, so that only the first pays for the window, the context and the
/// shaders.
class DrawingScreen {
 public:
  /// Empty without a display. Asking for another size replaces the screen.
  static DrawingScreen* Get(platform::Size window);

  explicit DrawingScreen(platform::Size window);
  DrawingScreen(const DrawingScreen&) = delete;
  DrawingScreen& operator=(const DrawingScreen&) = delete;
  ~DrawingScreen();

  /// One whole frame, shown in the middle of the window, as large as fits without changing shape,
  /// and what it uploaded then drawn from the device's copy, as in the main loop.
  template <class Draw>
  void Frame(Draw& draw) {
    device_->BeginFrame();
    draw();
    device_->EndFrame();
    device_->Present(present_);
    ostrel_game::TextureManager::Instance().DropUploadedPixels();
  }

 private:
  /// Sets this screen as `MainDevice` and `MainSprite`, the texture manager's device, with the
  /// game's packs.
  void MakeCurrent();

  platform::Size window_;
  platform::Rect present_;
  std::unique_ptr<platform::System> system_;
  std::unique_ptr<platform::Window> windowObject_;
  std::shared_ptr<platform::GraphicsDevice> device_;
  std::unique_ptr<platform::SpriteBatch> batch_;
};

/// CPU seconds from construction: of the thread that measures, and of the whole process, whose
/// other threads include the software rasteriser's.
class CpuTimes {
 public:
  CpuTimes();
  /// Adds both, per iteration in milliseconds, as the counters "thread_cpu_ms" and
  /// "process_cpu_ms".
  void Report(benchmark::State& state) const;

 private:
  double thread_;
  double process_;
};

inline constexpr platform::Size kGameWindow{1280, 720};
inline constexpr int kWarmUpFrames = 10;

/// Runs the function that `prepare` returns inside whole frames of a screen: a few to warm up, so
/// that pictures are uploaded and shaders built, then the timed ones, whose CPU and wall-clock
/// time per frame it reports ("wall_ms").
template <class Prepare>
void MeasureFrames(benchmark::State& state, platform::Size window, Prepare prepare) {
  DrawingScreen* screen = DrawingScreen::Get(window);
  if (!screen) return state.SkipWithError("no display");
  auto draw = prepare();
  for (int i = 0; i < kWarmUpFrames; ++i) screen->Frame(draw);
  const CpuTimes cpu;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) screen->Frame(draw);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  cpu.Report(state);
  state.counters["wall_ms"] = benchmark::Counter(wall.count(), benchmark::Counter::kAvgIterations);
}

/// A frame of the game has 1/30 s.
inline constexpr double kFrameBudgetMs = 1000.0 / 30;

}  // namespace bench
