#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "stage/conversation/conversation_window.h"
#include "tests/support/headless_game.h"
#include "tests/support/story.h"

namespace {

using namespace ostrel_game;

/// What a stage spends on the conversations' fonts and window and on the portraits its own
/// conversations name, and the memory the decoded portraits take for as long as the stage lives:
/// stage 1 (0), stage 3, which has the most conversations (1), and stage 6 (2).
void LoadConversationResources(benchmark::State& state) {
  const test_support::HeadlessGame game;
  const std::string_view stage = std::array{"stage01", "stage03", "stage06"}[state.range(0)];
  for (auto _ : state) {
    ConversationWindow::ReleaseResources();
    if (Failed(ConversationWindow::InitResources())) state.SkipWithError("no data");
    for (const std::string_view file : test_support::kConversationFiles) {
      ConversationWindow conversation;
      if (file.find(stage) != std::string_view::npos &&
          Failed(conversation.Load(std::string(file)))) {
        state.SkipWithError("no conversation");
      }
    }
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
BENCHMARK(LoadConversationResources)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
