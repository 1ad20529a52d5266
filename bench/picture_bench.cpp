// What a picture costs before it is first seen: decoding, its mip levels, and the upload of its
// first draw.
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "bench/drawing_screen.h"
#include "engine/pack_files.h"
#include "platform/mip_chain.h"
#include "tests/support/fixtures.h"

namespace {

using platform::MipChain;

constexpr const char* kFullScreenPicture = "data/texture/beforetitle.png";

std::string FileBytes(const char* path) {
  test_support::UseGamePacks();
  varnellibrary::LoadedFile file;
  if (Failed(varnellibrary::LoadFileFromPacks(path, file))) return {};
  return std::string(file.Bytes());
}

MipChain MipsOf(const benchmark::State& state) {
  return state.range(0) != 0 ? MipChain::Full : MipChain::None;
}

void DecodeFullScreenPicture(benchmark::State& state) {
  const std::string bytes = FileBytes(kFullScreenPicture);
  for (auto _ : state) {
    platform::Image image;
    if (DecodePng(bytes, image, MipsOf(state)) != platform::ImageError::None) {
      return state.SkipWithError("no data");
    }
    benchmark::DoNotOptimize(image.rgba.data());
  }
}
BENCHMARK(DecodeFullScreenPicture)->ArgName("mips")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MakeMipChainOfFullScreenPicture(benchmark::State& state) {
  platform::Image image;
  if (DecodePng(FileBytes(kFullScreenPicture), image, MipChain::None) !=
      platform::ImageError::None) {
    return state.SkipWithError("no data");
  }
  for (auto _ : state) benchmark::DoNotOptimize(platform::MakeMipChain(image).data());
}
BENCHMARK(MakeMipChainOfFullScreenPicture)->Unit(benchmark::kMillisecond);

/// A frame that draws a picture never drawn before, at its own size: mostly its upload. The copy
/// that makes it new is in the timing too.
void FirstDrawOfFullScreenPicture(benchmark::State& state) {
  platform::Image image;
  if (DecodePng(FileBytes(kFullScreenPicture), image, MipsOf(state)) !=
      platform::ImageError::None) {
    return state.SkipWithError("no data");
  }
  bench::MeasureFrames(state, bench::kGameWindow, [&image] {
    return [&image] {
      const platform::Texture fresh = test_support::ToTexture(image);
      ostrel_game::MainSprite->Begin(platform::kSpriteAlphaBlend);
      ostrel_game::MainSprite->SetTransform({});
      ostrel_game::MainSprite->Draw(fresh, {}, {}, {}, platform::kWhite);
      ostrel_game::MainSprite->End();
    };
  });
}
BENCHMARK(FirstDrawOfFullScreenPicture)
    ->ArgName("mips")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
