#pragma once

namespace platform {

/// Marks work on a thread of the game's own, such as decoding a picture or opening a font at the
/// start, for as long as it lives: made where the thread is started, and let go of on the thread
/// as its work ends. A message box waits for all of it to end first: the box is
/// shown from a forked copy of the game, and a copy forked while another thread is inside the
/// allocator inherits its lock held and waits on it for ever, where a sanitizer's allocator does
/// not guard against that. The box would never appear, and the game would never end.
class BackgroundWork {
 public:
  BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
  ~BackgroundWork();

  /// Returns once no work is marked.
  static void WaitForAll();
};

}  // namespace platform
