/*
 * Passes each start-up step, with the current time, to one process-wide listener, and gives the
 * steps printable names. The listener is an atomic function pointer, so one thread may set it
 * while another marks a step.
 */
#include "platform/startup_trace.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<StartupListener> listener = nullptr;

}  // namespace

std::string_view NameOf(StartupStep step) {
  switch (step) {
    case StartupStep::WindowOpened:
      return "window opened";
    case StartupStep::ContextMade:
      return "GL context made";
    case StartupStep::DeviceReady:
      return "shaders and back buffer made";
    case StartupStep::PictureDecoded:
      return "first picture decoded";
    case StartupStep::PictureUploaded:
      return "first picture uploaded";
    case StartupStep::FramePresented:
      return "first present";
  }
  return "?";
}

void SetStartupListener(StartupListener newListener) { listener = newListener; }

void MarkStartupStep(StartupStep step) {
  // Loaded once into a local, so clearing the listener between the test and the call cannot lead
  // to a call through null.
  if (const StartupListener tell = listener.load(std::memory_order_relaxed)) {
    tell(step, std::chrono::steady_clock::now());
  }
}

}  // namespace platform
