#pragma once

#include <string>
#include <string_view>

// Texts in code are UTF-8, texts in data files CP932, names in packs UTF-16. Every conversion
// drops what it cannot convert, such as a character cut in half by the typewriter effect.
namespace platform {

std::u32string DecodeUtf8(std::string_view utf8);
std::u32string DecodeCp932(std::string_view cp932);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf8ToCp932(std::string_view utf8);

}  // namespace platform
