#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// Writes UTF-8 text for developers to stderr, exactly as given.
void DebugOutput(std::string_view text);

using DebugSink = std::function<void(std::string_view)>;

/// Sends the debug output elsewhere; an empty sink restores stderr.
void SetDebugSink(DebugSink sink);

}  // namespace platform
