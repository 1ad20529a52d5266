// A stage in play, drawn for real: stage 1's field and first wave, with one player or two in split
// screen. Each iteration is one whole frame as the main loop runs it: the mode's update (one world
// tick) and its drawing. At 30 frames a second a frame has 33 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/globals.h"
#include "bench/drawing_screen.h"
#include "engine/input/devices.h"
#include "engine/input/key_config.h"
#include "engine/sound_manager.h"
#include "platform/testing/fake_system.h"
#include "tests/support/fixtures.h"
#include "tests/support/stage_scene.h"

namespace {

using namespace ostrel_game;

/// What the stage needs besides a screen: input that nobody touches, and sounds that play nowhere.
class QuietMachine {
 public:
  QuietMachine() {
    CreateDefaultKeyConfig();
    InitInputDevices(system_.input);
    SoundManager::Instance().InitDirectSound(system_);
  }
  QuietMachine(const QuietMachine&) = delete;
  QuietMachine& operator=(const QuietMachine&) = delete;
  ~QuietMachine() { ReleaseInputDevices(); }

 private:
  test_support::ScratchDirectory directory_;
  platform::testing::FakeSystem system_;
};

void StagePlayFrame(benchmark::State& state) {
  const bool twoPlayers = state.range(0) == 2;
  const QuietMachine machine;
  platform::Font font({92, 700, "MS UI Gothic"});
  std::shared_ptr<test_support::StageScene> stage;
  bench::MeasureFrames(state, bench::kGameWindow, [&] {
    stage = std::make_shared<test_support::StageScene>(*MainDevice, twoPlayers);
    if (Failed(stage->Init())) state.SkipWithError("the stage did not load");
    return [&] {
      stage->Update();
      stage->Draw(*MainSprite, font);
    };
  });
}
BENCHMARK(StagePlayFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// Building and loading the stage afresh, as behind the loading screen after the main menu.
void StageInit(benchmark::State& state) {
  if (!bench::DrawingScreen::Get(bench::kGameWindow)) return state.SkipWithError("no display");
  const QuietMachine machine;
  for (auto _ : state) {
    auto stage = std::make_shared<test_support::StageScene>(*MainDevice, state.range(0) == 2);
    if (Failed(stage->Init())) state.SkipWithError("the stage did not load");
    state.PauseTiming();
    stage.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(StageInit)->Arg(1)->Arg(2)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
