#include <benchmark/benchmark.h>

#include "stage/conversation/conversation_window.h"
#include "tests/support/headless_game.h"

namespace {

using namespace ostrel_game;

/// What the first stage of a run spends on the conversations' fonts, window and portraits, and
/// the memory the decoded portraits take for as long as the stage lives.
void LoadConversationResources(benchmark::State& state) {
  const test_support::HeadlessGame game;
  for (auto _ : state) {
    ConversationWindow::ReleaseResources();
    if (Failed(ConversationWindow::InitResources())) state.SkipWithError("no data");
  }
  double bytes = 0;
  for (const auto& [id, picture] : ConversationWindow::StandPictureTextures()) {
    bytes += static_cast<double>(picture.Get()->rgba.size());
    for (const platform::Image& mip : picture.Get()->mips) {
      bytes += static_cast<double>(mip.rgba.size());
    }
  }
  state.counters["portraits"] =
      static_cast<double>(ConversationWindow::StandPictureTextures().size());
  state.counters["portrait_MiB"] = bytes / (1 << 20);
  ConversationWindow::ReleaseResources();
}
BENCHMARK(LoadConversationResources)->Unit(benchmark::kMillisecond);

}  // namespace
