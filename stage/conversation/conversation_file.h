#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel_game {

/// One speaker's block of a conversation. Texts are CP932 bytes, as the file holds them.
struct ConversationEntry {
  std::string speakerName;
  /// At least one; a line of a CR LF file keeps its CR.
  std::vector<std::string> lines;
  int standPictureId = 0;
  /// False for the left, true for the right.
  bool side = false;

  bool operator==(const ConversationEntry&) const = default;
};

/// The entries of a conversation file, or why it was refused.
struct ParsedConversation {
  std::vector<ConversationEntry> entries;
  /// Empty when the file is good; otherwise a Japanese sentence that names the line.
  std::string error;
};

/// Reads "[name,side,id]" header lines, each followed by its message lines. Blank lines are
/// skipped, and the line after a header is a message line whatever it begins with.
ParsedConversation ParseConversation(std::string_view bytes);

}  // namespace ostrel_game
