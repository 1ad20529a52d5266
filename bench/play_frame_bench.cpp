// A stage in play, drawn for real: stage 1's field and first wave, with one player or two in split
// screen. Each iteration is one whole frame as the main loop runs it: the mode's update (one world
// tick) and its drawing. At 30 frames a second a frame has 33 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/globals.h"
#include "bench/budget.h"
#include "bench/drawing_screen.h"
#include "bench/quiet_machine.h"
#include "tests/support/stage_scene.h"

namespace {

using namespace ostrel_game;

/// The whole process's CPU, the software rasteriser's threads included, for one play frame at most
/// this many times that of an empty frame (clearing and showing alone) of the same run.
constexpr double kPlayFrameBudgetInEmptyFrames = 5.5;

void StagePlayFrame(benchmark::State& state) {
  const bool twoPlayers = state.range(0) == 2;
  const bench::QuietMachine machine;
  platform::Font font({92, 700, "MS UI Gothic"});
  std::shared_ptr<test_support::StageScene> stage;
  bench::MeasureFrames(
      state, bench::kGameWindow,
      [&] {
        stage = std::make_shared<test_support::StageScene>(*MainDevice, twoPlayers);
        if (Failed(stage->Init())) state.SkipWithError("the stage did not load");
        return [&] {
          stage->Update();
          stage->Draw(*MainSprite, font);
        };
      },
      kPlayFrameBudgetInEmptyFrames);
  const auto wall = state.counters.find("wall_ms");
  if (state.iterations() == 0 || wall == state.counters.end()) return;
  bench::ReportAgainstBudget(state, "wall_ms",
                             wall->second.value / static_cast<double>(state.iterations()),
                             bench::kFrameBudgetMs);
}
BENCHMARK(StagePlayFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// A stage's initialisation behind the loading screen may take 1 s.
constexpr double kStageInitBudgetMs = 1000;

/// Building and loading the stage afresh, as behind the loading screen after the main menu.
void StageInit(benchmark::State& state) {
  if (!bench::DrawingScreen::Get(bench::kGameWindow)) return state.SkipWithError("no display");
  const bench::QuietMachine machine;
  double slowestMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto stage = std::make_shared<test_support::StageScene>(*MainDevice, state.range(0) == 2);
    if (Failed(stage->Init())) {
      state.SkipWithError("the stage did not load");
      break;
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowestMs = std::max(slowestMs, took.count());
    state.PauseTiming();
    stage.reset();
    state.ResumeTiming();
  }
  bench::ReportAgainstBudget(state, "slowest_ms", slowestMs, kStageInitBudgetMs);
}
BENCHMARK(StageInit)->Arg(1)->Arg(2)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
