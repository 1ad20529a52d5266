#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using AdvanceOf = std::function<int(char32_t)>;

/// Splits text at its line feeds and, given a `wrapWidth`, wherever a line would grow wider: at
/// spaces, or beside any Japanese character as long as no line starts with closing punctuation.
std::vector<std::u32string> BreakLines(std::u32string_view text, std::optional<int> wrapWidth,
                                       const AdvanceOf& advanceOf);

}  // namespace platform
