#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The first `maxBytes` bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// Creates or replaces a file so that, whatever happens meanwhile (a crash, a full disk, a power
/// cut), it holds either all of its old bytes or all of the new ones. A read-only file is refused.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path,
                                          std::string_view bytes);

/// Removes the temporary files that a `ReplaceFile` of `path` left behind when its process was
/// killed. Those of a process that still runs are left alone.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

}  // namespace platform
