#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

/// A child process whose output goes to a file. It and its children never outlive this object.
class Process {
 public:
  Process(const std::vector<std::string>& command, const std::string& outputFile);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void Signal(int signal) const;
  bool IsRunning();
  /// The exit code; -1 when it crashed or does not end.
  int Wait();

 private:
  pid_t pid_;
  std::optional<int> exitCode_;
};

}  // namespace e2e
