#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "stage/conversation/conversation_window.h"
#include "tests/support/headless_game.h"
#include "tests/support/story.h"

namespace {

using namespace ostrel_game;

/// What a stage spends on the conversations' fonts and window and on the portraits of its
/// largest conversation as that opens, and the memory those decoded portraits take while it
/// shows: stage 1 (0), stage 3, which has the most conversations (1), and stage 6 (2).
void LoadConversationResources(benchmark::State& state) {
  const test_support::HeadlessGame game;
  const std::string_view stage = std::array{"stage01", "stage03", "stage06"}[state.range(0)];
  double portraits = 0;
  double bytes = 0;
  for (auto _ : state) {
    ConversationWindow::ReleaseResources();
    if (Failed(ConversationWindow::InitResources())) state.SkipWithError("no data");
    portraits = bytes = 0;
    for (const std::string_view file : test_support::kConversationFiles) {
      if (file.find(stage) == std::string_view::npos) continue;
      ConversationWindow conversation;
      if (Failed(conversation.Load(std::string(file)))) state.SkipWithError("no conversation");
      conversation.Update();
      double held = 0;
      for (const auto& [id, picture] : conversation.Portraits()) {
        held += static_cast<double>(picture.Get()->rgba.size());
        for (const platform::Image& mip : picture.Get()->mips) {
          held += static_cast<double>(mip.rgba.size());
        }
      }
      if (held > bytes) {
        bytes = held;
        portraits = static_cast<double>(conversation.Portraits().size());
      }
    }
  }
  state.counters["portraits"] = portraits;
  state.counters["portrait_MiB"] = bytes / (1 << 20);
  ConversationWindow::ReleaseResources();
}
BENCHMARK(LoadConversationResources)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
