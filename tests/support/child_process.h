#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace test_support {

/// Runs `check` in a child process without root's right to ignore file permissions.
inline bool HoldsWithoutRoot(const std::function<bool()>& check) {
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  if (child == 0) _exit((geteuid() != 0 || setuid(kNobody) == 0) && check() ? 0 : 1);
  int status = -1;
  waitpid(child, &status, 0);
  return status == 0;
}

/// A process of the test's own that runs, doing nothing, for as long as this lives: its id is
/// known to be in use, whatever else runs on the machine.
class LivingProcess {
 public:
  LivingProcess() : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot fork");
    if (id_ == 0) {
      for (;;) pause();
    }
  }
  LivingProcess(const LivingProcess&) = delete;
  LivingProcess& operator=(const LivingProcess&) = delete;
  ~LivingProcess() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

  pid_t Id() const { return id_; }

 private:
  pid_t id_;
};

/// The id of a process of the test's own that has ended and been reaped. The kernel hands ids
/// out in turn, so it stays unused until they have all gone round, far longer than a test.
inline pid_t EndedProcessId() {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

}  // namespace test_support
