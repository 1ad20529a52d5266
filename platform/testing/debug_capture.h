#pragma once

#include <string>
#include <utility>

#include "platform/debug_output.h"

namespace platform::testing {

/// Collects the debug output for as long as it lives.
class DebugCapture {
 public:
  DebugCapture() {
    SetDebugSink([this](std::string_view text) { text_ += text; });
  }
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;
  ~DebugCapture() { SetDebugSink({}); }

  /// Everything written since the previous call.
  std::string Take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

}  // namespace platform::testing
