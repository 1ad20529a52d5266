#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"
#include "tests/e2e/look.h"
#include "tests/e2e/process.h"
#include "tests/support/fixtures.h"

struct _XDisplay;

namespace e2e {

struct WindowInfo {
  unsigned long id = 0;
  platform::Rect area;
};

/// A private X server without a window manager, and a scratch directory with the game's packs.
/// Processes started meanwhile run there. Every test looks at the screen and plays through here.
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

  platform::Image Screenshot(const platform::Rect& area) const;
  /// Waits until `area` looks as `look` says, doing `meanwhile` before each look. When it does
  /// not, the last screenshot is kept in the build's "e2e-seen" folder, and the test says where.
  bool ComesToShow(const platform::Rect& area, const Look& look,
                   const std::function<void()>& meanwhile = {}) const;

  /// Input goes to the window under the pointer, so each of these first moves it to the middle of
  /// the screen. A key or button is held long enough for the slowest frame to see it.
  void Tap(const std::string& key) const;
  /// `device` is "key" or "mouse"; `what` a key's name or a button's number.
  void Hold(const std::string& device, const std::string& what, double seconds) const;
  void Press(const std::string& device, const std::string& what) const;
  void Release(const std::string& device, const std::string& what) const;
  void Xdotool(std::vector<std::string> arguments) const;

 private:
  void KeepScreenshot(const platform::Image& shot) const;
  std::pair<std::string, std::string> Middle() const;

  platform::Size screen_;
  test_support::ScratchDirectory directory_;
  Process server_;
  _XDisplay* display_ = nullptr;
};

}  // namespace e2e
