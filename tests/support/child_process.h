#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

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

}  // namespace test_support
