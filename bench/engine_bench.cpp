#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "actors/effects/smoke_effects.h"
#include "tests/support/headless_game.h"

namespace {

using namespace ostrel_game;

/// One buffer of the audio device, with one of the two sounds resampled.
void MixSixtyFourVoices(benchmark::State& state) {
  const auto mixer = std::make_shared<platform::Mixer>();
  const std::string pcm(400'000, '\x11');
  platform::Sound stereo(mixer, {2, 44100, 16}, pcm);
  platform::Sound mono(mixer, {1, 22050, 16}, pcm);
  for (int voice = 0; voice < 32; ++voice) {
    stereo.Play(platform::kPlayLooping);
    mono.Play(platform::kPlayLooping);
  }
  std::vector<std::int16_t> buffer(2 * 1024);
  for (auto _ : state) mixer->Mix(buffer);
}
BENCHMARK(MixSixtyFourVoices)->Unit(benchmark::kMillisecond);

void LoadFullScreenPicture(benchmark::State& state) {
  const test_support::HeadlessGame game;
  for (auto _ : state) {
    if (Failed(TextureHandle().Load("data/texture/beforetitle.png")))
      state.SkipWithError("no data");
  }
}
BENCHMARK(LoadFullScreenPicture)->Unit(benchmark::kMillisecond);

/// The time to replace one object must not grow with the number of free chunks around it.
void ReplacePooledObject(benchmark::State& state) {
  std::vector<std::shared_ptr<Smoke1>> objects(state.range(0));
  for (auto& object : objects) object = Smoke1::CreateShared(0, 0);
  std::mt19937 random(1);
  std::shuffle(objects.begin(), objects.end(), random);
  objects.resize(objects.size() / 2);
  for (auto _ : state) objects[random() % objects.size()] = Smoke1::CreateShared(0, 0);
}
BENCHMARK(ReplacePooledObject)->Arg(100)->Arg(10'000)->Arg(100'000);

}  // namespace
