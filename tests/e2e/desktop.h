#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"
#include "tests/e2e/process.h"
#include "tests/support/fixtures.h"

struct _XDisplay;

namespace e2e {

struct WindowInfo {
  unsigned long id = 0;
  platform::Rect area;
};

/// A private X server without a window manager, and a scratch directory with the game's packs.
/// Processes started meanwhile run there.
class Desktop {
 public:
  explicit Desktop(platform::Size screen);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop();

  /// Visible windows only. A message box goes by its caption, which may be empty.
  std::optional<WindowInfo> FindWindow(const std::string& title) const;
  std::optional<WindowInfo> WaitForWindow(const std::string& title) const;
  /// Waits for a message box, presses `key` in it and waits for it to go.
  bool Answer(const std::string& caption, const std::string& key) const;
  /// As a click on the window's close button.
  void Close(const WindowInfo& window) const;
  void Xdotool(std::vector<std::string> arguments) const;

  platform::Image Screenshot(const platform::Rect& area) const;

 private:
  test_support::ScratchDirectory directory_;
  Process server_;
  _XDisplay* display_ = nullptr;
};

}  // namespace e2e
