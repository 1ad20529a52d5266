/*
 * Keeps one screen alive between benchmarks and measures the CPU its frames cost. `Get` builds or
 * reuses the screen and points the game's globals at it before handing it out. The timing helpers
 * read a thread clock and a process clock, and turn the differences into milliseconds per frame.
 */
#include "bench/drawing_screen.h"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>

#include "app/globals.h"
#include "bench/budget.h"
#include "engine/resource_managers.h"
#include "engine/texture_manager.h"
#include "tests/support/fixtures.h"

namespace bench {
namespace {

using platform::Rect;
using platform::Size;

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Counts only while the calling thread runs, so time spent waiting for other threads is left out.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// A 1280 by 720 picture in a 1000 by 1000 window gets width min(1000, 1777) = 1000, height 562 and
// top 219. Divisions round down.
Rect Centred(Size picture, Size window) {
  const int width = std::min(window.width, window.height * picture.width / picture.height);
  const int height = width * picture.height / picture.width;
  const int left = (window.width - width) / 2;
  const int top = (window.height - height) / 2;
  return {left, top, left + width, top + height};
}

std::unique_ptr<DrawingScreen>& Current() {
  static std::unique_ptr<DrawingScreen> screen;
  return screen;
}

}  // namespace

DrawingScreen* DrawingScreen::Get(Size window) {
  auto& screen = Current();
  if (!screen || screen->window_ != window) {
    // The old screen goes first, so its destructor has released the managers and cleared the
    // globals before the new one is built.
    screen.reset();
    screen = std::make_unique<DrawingScreen>(window);
  }
  // A screen that failed to open is kept too, so asking again for the same size returns null
  // without another attempt.
  if (!screen->device_) return nullptr;
  screen->MakeCurrent();
  return screen.get();
}

void DrawingScreen::MakeCurrent() {
  // A headless machine of another benchmark may have taken these over and let them go.
  ostrel_game::MainDevice = device_.get();
  ostrel_game::MainSprite = batch_.get();
  test_support::UseGamePacks();
  ostrel_game::TextureManager::Instance().SetDevice(device_.get());
}

// Members are initialised in the order of their declaration, which the window relies on, as it
// needs the system. If a step fails, `device_` stays empty.
DrawingScreen::DrawingScreen(Size window)
    : window_(window),
      present_(Centred(kGameWindow, window)),
      system_(platform::CreateSystem()),
      windowObject_(system_->OpenWindow({"bench", false, {0, 0, window.width, window.height}})) {
  if (windowObject_)
    device_ = platform::GraphicsDevice::Create(*system_, *windowObject_, kGameWindow);
  if (!device_) return;
  batch_ = std::make_unique<platform::SpriteBatch>(*device_);
}

DrawingScreen::~DrawingScreen() {
  if (!device_) return;
  // Runs while `device_` still exists, since members are destroyed only after this body.
  ostrel_game::ReleaseResourceManagers();
  ostrel_game::MainSprite = nullptr;
  ostrel_game::MainDevice = nullptr;
}

CpuTimes::CpuTimes() : thread_(ThreadSeconds()), process_(ProcessSeconds()) {}

void CpuTimes::Report(benchmark::State& state) const {
  const auto perFrame = [](double seconds) {
    // The counter holds the total and the library divides it by the iterations when reporting: 0.5
    // s over 100 frames is stored as 500 and shown as 5.
    return benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
  };
  state.counters["thread_cpu_ms"] = perFrame(ThreadSeconds() - thread_);
  state.counters["process_cpu_ms"] = perFrame(ProcessSeconds() - process_);
}

double EmptyFrameProcessMs(DrawingScreen& screen, int frames) {
  const double start = ProcessSeconds();
  for (int i = 0; i < frames; ++i) screen.Frame([] {});
  return (ProcessSeconds() - start) * 1e3 / frames;
}

void ReportAgainstEmptyFrame(benchmark::State& state, double processMs, double emptyMs,
                             double budget) {
  state.counters["empty_frame_process_cpu_ms"] = emptyMs;
  // An empty frame measured as 0 gives a ratio of 0 instead of a division by zero.
  ReportAgainstBudget(state, "process_per_empty_frame", emptyMs > 0 ? processMs / emptyMs : 0,
                      budget);
}

}  // namespace bench
