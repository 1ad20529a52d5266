// These draw for real and need a display. "CPU" and thread_cpu_ms are the game's own thread;
// process_cpu_ms adds the threads of the software rasteriser; "Time" also holds waiting for them.
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "bench/drawing_screen.h"
#include "engine/random.h"
#include "tests/support/effect_pictures.h"
#include "tests/support/fixtures.h"

namespace {

using namespace ostrel_game;
using namespace platform;

float RandomUpTo(float limit) { return static_cast<float>(RandomUnit::Next()) * limit; }

/// Clearing and showing alone: at the picture's own size, and scaled into a larger window.
void EmptyFrame(benchmark::State& state) {
  const Size window{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  bench::MeasureFrames(state, window, [] { return [] {}; });
}
BENCHMARK(EmptyFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

/// 48 pixels, turned, in eight layers of one picture each, submitted in no order.
void TwoThousandSprites(benchmark::State& state) {
  bench::MeasureFrames(state, bench::kGameWindow, [] {
    std::vector<Texture> layers;
    for (int i = 0; i < 8; ++i) {
      layers.push_back(test_support::ToTexture(test_support::SolidImage(48, 48, 0xC0408020 + i)));
    }
    return [layers] {
      MainSprite->Begin(kSpriteBlendAndSort);
      for (int i = 0; i < 2000; ++i) {
        const int layer = static_cast<int>(RandomUnit::Next() * 8);
        MainSprite->SetTransform(
            MatrixRotationZ(RandomUpTo(6)) *
            MatrixTranslation(RandomUpTo(1280), RandomUpTo(720), static_cast<float>(layer) / 8));
        MainSprite->Draw(layers[layer], {}, {24, 24, 0}, {}, kWhite);
      }
      MainSprite->End();
    };
  });
}
BENCHMARK(TwoThousandSprites)->Unit(benchmark::kMillisecond);

/// Mostly smoke and sparks, as in a fight; those that end are replaced.
std::shared_ptr<EffectBase> RandomEffect() {
  const float x = RandomUpTo(2133);
  const float y = RandomUpTo(1200);
  const float roll = RandomUpTo(1);
  if (roll < 0.45f) return Smoke1::CreateShared(x, y);
  if (roll < 0.55f) return Smoke2::CreateShared(x, y);
  if (roll < 0.95f) return BulletHitEffect1::CreateShared(x, y, ColorF{1, 0.2f, 0.2f, 1});
  return Explosion2::CreateShared(x, y, 2);
}

/// At the stage's zoom, so that the pictures are drawn from their mip levels.
void OneThousandEffects(benchmark::State& state) {
  bench::MeasureFrames(state, bench::kGameWindow, [] {
    return [pictures = std::make_unique<test_support::EffectPictures>(),
            effects = EffectList()]() mutable {
      effects.Update();
      while (effects.size() < 1000) effects.Add(RandomEffect());
      DrawEffectsInView({0, 0, 34, 19}, effects, *MainSprite, MatrixScaling(0.6f, 0.6f, 1));
    };
  });
}
BENCHMARK(OneThousandEffects)->Unit(benchmark::kMillisecond);

}  // namespace
