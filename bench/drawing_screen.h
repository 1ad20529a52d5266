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
  void Frame(Draw&& draw) {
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

/// How many empty frames are measured on each side of the timed ones, to compare them with.
inline constexpr int kEmptyFramesEachSide = 300;

/// The process's CPU per frame, in milliseconds, of `frames` empty frames of the screen: clearing
/// and showing alone.
double EmptyFrameProcessMs(DrawingScreen& screen, int frames);

/// Reports the process's CPU of the benchmark's frames against `budget` times that of an empty
/// frame of the same run ("process_per_empty_frame"), beside the empty frame's own
/// ("empty_frame_process_cpu_ms").
void ReportAgainstEmptyFrame(benchmark::State& state, double processMs, double emptyMs,
                             double budget);

/// Runs the function that `prepare` returns inside whole frames of a screen: a few to warm up, so
/// that pictures are uploaded and shaders built, then the timed ones, whose CPU and wall-clock
/// time per frame it reports ("wall_ms"). With a budget in empty frames, empty frames are measured
/// just before and after the timed ones, so that both see the machine alike, and the ratio is
/// reported as `ReportAgainstEmptyFrame` does.
template <class Prepare>
void MeasureFrames(benchmark::State& state, platform::Size window, Prepare prepare,
                   double budgetInEmptyFrames = 0) {
  DrawingScreen* screen = DrawingScreen::Get(window);
  if (!screen) return state.SkipWithError("no display");
  auto draw = prepare();
  for (int i = 0; i < kWarmUpFrames; ++i) screen->Frame(draw);
  const bool compare = budgetInEmptyFrames > 0;
  const double emptyBefore = compare ? EmptyFrameProcessMs(*screen, kEmptyFramesEachSide) : 0;
  const CpuTimes cpu;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) screen->Frame(draw);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  cpu.Report(state);
  state.counters["wall_ms"] = benchmark::Counter(wall.count(), benchmark::Counter::kAvgIterations);
  if (!compare || state.iterations() == 0) return;
  const double processMs =
      state.counters["process_cpu_ms"].value / static_cast<double>(state.iterations());
  const double emptyAfter = EmptyFrameProcessMs(*screen, kEmptyFramesEachSide);
  ReportAgainstEmptyFrame(state, processMs, (emptyBefore + emptyAfter) / 2, budgetInEmptyFrames);
}

/// A frame of the game has 1/30 s.
inline constexpr double kFrameBudgetMs = 1000.0 / 30;

}  // namespace bench
