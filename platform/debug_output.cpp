#include "platform/debug_output.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

DebugSink& Sink() {
  // Never destroyed: static handles may still report from their destructors.
  static auto& sink = *new DebugSink;
  return sink;
}

}  // namespace

void DebugOutput(std::string_view text) {
  if (Sink()) {
    Sink()(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
}

void SetDebugSink(DebugSink sink) { Sink() = std::move(sink); }

}  // namespace platform
