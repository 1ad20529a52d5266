/*
 * Reads files whole or up to a limit, and replaces them by writing a temporary neighbour and
 * renaming it over the target. The temporary's name carries the writer's process number, which
 * lets a later clean-up tell an abandoned file from one still being written.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(fd_);
  }

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }

 private:
  int fd_;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteNewFile(const fs::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
  if (!file.IsOpen()) return LastError();
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the rest goes out in the next round. An interrupted
    // one is simply tried again.
    const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  // The data must be on the disk before the caller renames, or a power cut could leave the final
  // name on an incomplete file.
  return fsync(file.Get()) == 0 ? std::error_code() : LastError();
}

/// Makes a rename survive a power cut. Some file systems cannot; the file is in place even so.
void SyncDirectory(const fs::path& path) {
  const Descriptor directory(path, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) fsync(directory.Get());
}

/// Renaming onto a symbolic link would replace the link instead of the file behind it.
fs::path ReplacedTarget(const fs::path& path, std::error_code& error) {
  // The leading "." exists, so even the bare name of a new file becomes a full path, and
  // `parent_path` gives a real directory to sync or search.
  return fs::weakly_canonical(fs::path(".") / path, error);
}

constexpr std::string_view kTemporaryInfix = ".tmp";

fs::path TemporaryOf(const fs::path& target, pid_t process) {
  return target.string() + std::string(kTemporaryInfix) + std::to_string(process);
}

/// The process whose temporary file `name` is, when it is one of `target`'s.
std::optional<pid_t> WriterOf(std::string_view name, const std::string& target) {
  if (!name.starts_with(target) || !name.substr(target.size()).starts_with(kTemporaryInfix)) {
    return std::nullopt;
  }
  const std::string_view digits = name.substr(target.size() + kTemporaryInfix.size());
  // At most nine digits keep the number within pid_t and `stol` from throwing. For the target
  // "save.dat", "save.dat.tmp42" gives 42.
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != digits.npos) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(std::string(digits)));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream stream(path, std::ios::binary);
  std::string bytes(std::min<std::uintmax_t>(size, maxBytes), '\0');
  // Fails when the file could not be opened or has shrunk since its size was taken; an empty file
  // gives an empty string.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  const fs::path target = ReplacedTarget(path, error);
  if (error) return error;
  // A rename would not mind that the file is read-only.
  if (access(target.c_str(), W_OK) != 0 && errno != ENOENT) return LastError();

  const fs::path temporary = TemporaryOf(target, getpid());
  // A killed process with the same number may have left this name behind, and O_EXCL would then
  // refuse to create it.
  unlink(temporary.c_str());
  error = WriteNewFile(temporary, bytes);
  if (!error) fs::rename(temporary, target, error);
  if (error) {
    unlink(temporary.c_str());
  } else {
    SyncDirectory(target.parent_path());
  }
  return error;
}

void RemoveLeftoverTemporaries(const fs::path& path) {
  std::error_code error;
  const fs::path target = ReplacedTarget(path, error);
  if (error) return;
  const std::string name = target.filename().string();
  for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const auto writer = WriterOf(entry->path().filename().string(), name);
    std::error_code unknown;
    if (!writer || !entry->is_regular_file(unknown)) continue;
    // Signal 0 only asks whether the process exists. ESRCH alone proves that it does not; EPERM,
    // for one, means it runs under another user.
    if (*writer != getpid() && kill(*writer, 0) != 0 && errno == ESRCH) {
      unlink(entry->path().c_str());
    }
  }
}

}  // namespace platform
