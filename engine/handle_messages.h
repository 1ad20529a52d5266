/*
 * Two fixed Japanese messages about a handle's resource, each ending in a newline.
 */
#pragma once

#include <string_view>

namespace ostrel_game {

inline constexpr std::string_view kHandleAlreadySet =
    "ハンドルにリソースが既にセットされています。\n";
inline constexpr std::string_view kHandleNotSet = "ハンドルにリソースがセットされていません。\n";

}  // namespace ostrel_game
