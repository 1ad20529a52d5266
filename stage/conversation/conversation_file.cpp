/*
 * Parses the bytes of a conversation into entries, or into a single error that ends the parse.
 * ParseConversation cuts the bytes into lines and decides which are headers and which are
 * messages; ReadHeader runs a HeaderReader across each header. The lines are views into the
 * caller's bytes, but entries copy what they keep, so the result does not refer to the input.
 */
#include "stage/conversation/conversation_file.h"

#include <charconv>
#include <optional>

namespace ostrel_game {
namespace {

bool IsSeparator(char byte) { return byte == ',' || byte == ' '; }
bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }
// The blank line of a CR LF file still holds its CR, so a line that begins with one counts as
// blank.
bool IsBlank(std::string_view line) { return line.empty() || line.front() == '\r'; }
bool IsHeader(std::string_view line) { return line.starts_with('['); }

/// The lines of the file, each without its LF. Text after the last LF is a line too.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    lines.push_back(bytes.substr(0, end));
    // Without the npos case, end + 1 would wrap to 0 and the loop would never finish.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return lines;
}

/// Walks a header line field by field; every step fails for good once one has failed.
class HeaderReader {
 public:
  explicit HeaderReader(std::string_view line) : rest_(line) {}

  void SkipWhile(bool (*skip)(char)) {
    while (!rest_.empty() && skip(rest_.front())) rest_.remove_prefix(1);
  }
  // Testing single bytes cannot split a CP932 character at a comma or space, since its second byte
  // is 0x40 or above.
  std::string_view TakeUntil(bool (*stop)(char)) {
    std::size_t length = 0;
    while (length < rest_.size() && !stop(rest_[length])) ++length;
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
  }
  /// At least one comma or space.
  bool SkipSeparators() {
    if (rest_.empty() || !IsSeparator(rest_.front())) return false;
    SkipWhile(IsSeparator);
    return true;
  }
  // Takes exactly one digit: 0 is left, 1 to 9 are right, and "12" is refused.
  std::optional<bool> TakeSide() {
    if (rest_.empty() || !IsDigit(rest_.front())) return std::nullopt;
    const bool right = rest_.front() != '0';
    rest_.remove_prefix(1);
    if (!rest_.empty() && IsDigit(rest_.front())) return std::nullopt;
    return right;
  }
  /// A decimal int closed by "]", a comma, a space, the line's CR or its end.
  std::optional<int> TakeId() {
    int id = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), id);
    // An id too large for an int is refused here, as is a leading "+" or space; a minus sign is
    // accepted.
    if (error != std::errc() || end == rest_.data()) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    if (!rest_.empty() && rest_.front() != ']' && rest_.front() != '\r' &&
        !IsSeparator(rest_.front())) {
      return std::nullopt;
    }
    return id;
  }

 private:
  std::string_view rest_;
};

/// The header's fields, or the reason it is refused.
std::optional<ConversationEntry> ReadHeader(std::string_view line, std::string& why) {
  HeaderReader reader(line);
  reader.SkipWhile([](char byte) { return byte == '[' || byte == ' '; });
  ConversationEntry entry;
  // A space ends the name as a comma does, and the name may be empty. "[A,1,12]" gives the name
  // "A", the right side and id 12; what follows the id's closing character is not looked at.
  entry.speakerName = reader.TakeUntil(IsSeparator);
  const bool hasSide = reader.SkipSeparators();
  const std::optional<bool> side = hasSide ? reader.TakeSide() : std::nullopt;
  if (!side) {
    why = "左右の指定が１桁の数字ではありません。";
    return std::nullopt;
  }
  const bool hasId = reader.SkipSeparators();
  const std::optional<int> id = hasId ? reader.TakeId() : std::nullopt;
  if (!id) {
    why = "立ち絵IDが整数ではありません。";
    return std::nullopt;
  }
  entry.side = *side;
  entry.standPictureId = *id;
  return entry;
}

// Entries read before the error are dropped with it.
ParsedConversation Refuse(std::size_t lineNumber, std::string_view why) {
  return {{}, std::to_string(lineNumber) + " 行目: " + std::string(why)};
}
ParsedConversation Refuse(std::string_view why) { return {{}, std::string(why)}; }

}  // namespace

ParsedConversation ParseConversation(std::string_view bytes) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  ParsedConversation parsed;
  // True from a header until its first message line; blank lines in between leave it set.
  bool awaitingFirstLine = false;
  std::size_t headerLine = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (IsBlank(line)) continue;
    // The flag is tested first so that a message may begin with "[": "[A,0,1]" followed by
    // "[B,1,2]" is one entry whose message is "[B,1,2]".
    if (awaitingFirstLine || (!parsed.entries.empty() && !IsHeader(line))) {
      parsed.entries.back().lines.emplace_back(line);
      awaitingFirstLine = false;
      continue;
    }
    if (!IsHeader(line)) return Refuse(i + 1, "見出し行 [名前,左右,立ち絵ID] で始まっていません。");
    std::string why;
    std::optional<ConversationEntry> entry = ReadHeader(line, why);
    if (!entry) return Refuse(i + 1, why);
    parsed.entries.push_back(std::move(*entry));
    awaitingFirstLine = true;
    headerLine = i + 1;
  }
  if (parsed.entries.empty()) return Refuse("会話がひとつもありません。");
  // Only the last header can lack a message, because any earlier one takes the next line that
  // isn't blank.
  if (awaitingFirstLine) return Refuse(headerLine, "最後の見出し行にメッセージがありません。");
  return parsed;
}

}  // namespace ostrel_game
