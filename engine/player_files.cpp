/*
 * Moves unusable files out of the way and words file errors for the player; file system errors end
 * in codes or fallbacks, not exceptions.
 */
#include "engine/player_files.h"

#include <cerrno>

namespace ostrel_game {
namespace {

namespace fs = std::filesystem;

bool IsTaken(const fs::path& path) {
  std::error_code unknown;
  // The link itself is looked at, not its target, so a dangling link also counts as taken and is
  // not overwritten.
  return fs::exists(fs::symlink_status(path, unknown));
}

}  // namespace

std::optional<fs::path> KeepAside(const fs::path& path, std::error_code& error) {
  const std::string first = path.string() + ".bad";
  fs::path name = first;
  // With ".bad" and ".bad2" taken, the third try is ".bad3".
  for (int number = 2; IsTaken(name); ++number) name = first + std::to_string(number);
  fs::rename(path, name, error);
  if (error) return std::nullopt;
  return name;
}

std::string DescribeFileError(const std::error_code& error) {
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    return "書き込みが許可されていません。";
  }
  // `EDQUOT` has no `std::errc` name, so its condition is built by hand.
  if (error == std::errc::no_space_on_device ||
      error.default_error_condition() == std::error_condition(EDQUOT, std::generic_category())) {
    return "ディスクに空きがありません。";
  }
  return "システムのエラーです（" + error.message() + "）。";
}

std::string PlayerPath(const fs::path& path) {
  std::error_code unknown;
  const fs::path absolute = fs::absolute(path, unknown);
  return (unknown ? path : absolute.lexically_normal()).string();
}

}  // namespace ostrel_game
