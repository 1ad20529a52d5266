/*
 * Turns SIGINT and SIGTERM into a flag to be polled, and lets them end the dialog process that SDL
 * forks. Handler and fork hook meet in shared memory: the child stores its process id there, and
 * the handler kills that process.
 */
#include "platform/sdl/quit_signal.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <new>

namespace platform {
namespace {

/// In memory that the dialog's process shares, since only it learns its own id.
struct SharedState {
  std::atomic<bool> signalled = false;
  std::atomic<pid_t> dialog = 0;
};

SharedState* shared = nullptr;
thread_local bool showingDialog = false;

void OnQuitSignal(int) {
  shared->signalled = true;
  // Exchanged for 0, so that a second signal does not kill the same id again.
  if (const pid_t dialog = shared->dialog.exchange(0); dialog != 0) kill(dialog, SIGKILL);
}

void InForkedChild() {
  if (!showingDialog) return;
  // Stored before the flag is read, while the handler sets the flag before it reads the id:
  // whichever comes first, one of them ends the dialog.
  shared->dialog = getpid();
  // SDL answers a dialog that died by trying another.
  if (shared->signalled) _exit(1);
}

}  // namespace

void CatchQuitSignals() {
  if (shared) return;
  void* memory =
      mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return;
  shared = new (memory) SharedState;
  pthread_atfork(nullptr, nullptr, InForkedChild);

  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool TakeQuitSignal() { return shared && shared->signalled.exchange(false); }

DismissDialogOnQuitSignal::DismissDialogOnQuitSignal() { showingDialog = true; }

DismissDialogOnQuitSignal::~DismissDialogOnQuitSignal() {
  showingDialog = false;
  if (shared) shared->dialog = 0;
}

}  // namespace platform
