/*
 * Parses the fuzzer's bytes as a conversation, then plays the same bytes through the window to the
 * end.
 */
#include "platform/encoding.h"
#include "stage/conversation/conversation_window.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/fixtures.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  const ParsedConversation parsed = ParseConversation(bytes);
  // Exactly one of the two is empty: a parse gives either an error or at least one entry, never
  // both or neither.
  Require(parsed.error.empty() != parsed.entries.empty());
  std::size_t lineCount = 0;
  for (const ConversationEntry& entry : parsed.entries) {
    Require(!entry.lines.empty());
    for (const std::string& line : entry.lines) Require(line.find('\n') == line.npos);
    lineCount += entry.lines.size();
  }

  // Whatever the file holds, a reader who keeps pressing the key reaches its end.
  const test_support::ScratchDirectory directory;
  test_support::UsePack({{"c.dat", std::string(bytes)}});
  ConversationWindow window;
  Require(Succeeded(window.Load("c.dat")) == parsed.error.empty());
  if (!parsed.error.empty()) return;
  // Allows two frames a line and 50 to spare, so 10 lines get 70; a window still unfinished then
  // counts as stuck.
  const std::size_t frames = 2 * lineCount + 50;
  for (std::size_t frame = 0; frame < frames && !window.IsFinished(); ++frame) {
    window.Update();
    window.Advance();
    Require(platform::DecodeCp932(window.ShownText()).size() <= window.ShownText().size());
  }
  Require(window.IsFinished());
}
