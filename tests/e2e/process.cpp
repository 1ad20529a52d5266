/*
 * Forks a child that leads its own process group, writes its standard output to a file and dies
 * with the thread that started it. The exit status is collected once and kept in exitCode_, which
 * the other methods consult before touching the pid again.
 */
#include "tests/e2e/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "tests/support/fixtures.h"
#include "tests/support/wait_until.h"

namespace e2e {
namespace {

[[noreturn]] void Become(const std::vector<std::string>& command, const std::string& outputFile) {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A shell ignores it in background jobs, and that would be inherited.
  std::signal(SIGINT, SIG_DFL);
  dup2(open(outputFile.c_str(), O_WRONLY), STDOUT_FILENO);
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  _exit(127);
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::string& outputFile) {
  // There from the start, for a test that looks at it at once.
  test_support::WriteFile(outputFile, "");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + command[0]);
  if (pid_ == 0) Become(command, outputFile);
}

Process::~Process() {
  if (!IsRunning()) return;
  // The group reaches the child's own children. A child that has not yet run setpgid leads no
  // group, so this call can miss it, and the direct signal that follows catches it.
  kill(-pid_, SIGKILL);
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int signal) const {
  if (!exitCode_) kill(pid_, signal);
}

bool Process::IsRunning() {
  int status = 0;
  // A pid may be reused once it has been waited for, so a known exit code stops further waits and
  // signals. Death by a signal counts as -1.
  if (!exitCode_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return !exitCode_;
}

int Process::Wait() {
  test_support::WaitUntil([this] { return !IsRunning(); });
  return exitCode_.value_or(-1);
}

}  // namespace e2e
