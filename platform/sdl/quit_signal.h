#pragma once

// Ctrl+C and SIGTERM. SDL would catch them too, but then sits them out inside a message box.
namespace platform {

/// From now on they no longer kill the process.
void CatchQuitSignals();

/// True once, after one of them has arrived.
bool TakeQuitSignal();

/// While one lives, a quit signal (also one not yet taken) dismisses SDL's message box. SDL runs
/// its dialog in a forked process and has no call to cancel it, so that process is ended.
class DismissDialogOnQuitSignal {
 public:
  DismissDialogOnQuitSignal();
  DismissDialogOnQuitSignal(const DismissDialogOnQuitSignal&) = delete;
  DismissDialogOnQuitSignal& operator=(const DismissDialogOnQuitSignal&) = delete;
  ~DismissDialogOnQuitSignal();
};

}  // namespace platform
