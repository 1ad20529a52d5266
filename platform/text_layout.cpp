/*
 * Breaks text in two stages: BreakLines cuts it at line feeds, then Wrap cuts each paragraph to
 * the width, one FirstLineLength at a time. Widths come from the caller's advance function and
 * must be in the unit of the wrap width.
 */
#include "platform/text_layout.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::u32string_view kNeverStartsALine =
    U"、。，．・：；？！ー）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndsALine = U"（「『【";

// Everything from the CJK radicals upward counts, so kana, kanji and full-width forms do, but also
// Hangul.
bool IsJapanese(char32_t character) { return character >= 0x2E80; }

bool CanBreakBetween(char32_t before, char32_t after) {
  if (before == U' ' || after == U' ') return true;
  return (IsJapanese(before) || IsJapanese(after)) &&
         kNeverStartsALine.find(after) == std::u32string_view::npos &&
         kNeverEndsALine.find(before) == std::u32string_view::npos;
}

/// How many characters the first line takes: at least one, so that wrapping always ends.
std::size_t FirstLineLength(std::u32string_view text, int wrapWidth, const AdvanceOf& advanceOf) {
  // Zero means no break found yet, as a break before the first character is never recorded.
  std::size_t lastBreak = 0;
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && CanBreakBetween(text[i - 1], text[i])) lastBreak = i;
    width += advanceOf(text[i]);
    // With 10 per character and a width of 30, "ab cde" overflows at "c" (40) and breaks at 3,
    // leaving "ab " and "cde". A word without a break is cut at the character that overflows.
    if (i > 0 && width > wrapWidth) return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

void Wrap(std::u32string_view paragraph, int wrapWidth, const AdvanceOf& advanceOf,
          std::vector<std::u32string>& lines) {
  // The body runs once even for an empty paragraph, which keeps blank lines in the result.
  do {
    std::u32string_view line =
        paragraph.substr(0, FirstLineLength(paragraph, wrapWidth, advanceOf));
    paragraph.remove_prefix(line.size());
    while (paragraph.starts_with(U' ')) paragraph.remove_prefix(1);
    while (line.ends_with(U' ')) line.remove_suffix(1);
    lines.emplace_back(line);
  } while (!paragraph.empty());
}

}  // namespace

std::vector<std::u32string> BreakLines(std::u32string_view text, std::optional<int> wrapWidth,
                                       const AdvanceOf& advanceOf) {
  std::vector<std::u32string> lines;
  while (!text.empty()) {
    const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
    // The last paragraph may have no line feed to drop, hence the minimum. "a\n" gives one line,
    // "a\n\nb" gives three.
    text.remove_prefix(std::min(text.size(), paragraph.size() + 1));
    if (wrapWidth) {
      Wrap(paragraph, *wrapWidth, advanceOf, lines);
    } else {
      lines.emplace_back(paragraph);
    }
  }
  return lines;
}

}  // namespace platform
