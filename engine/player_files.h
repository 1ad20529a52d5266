#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// The files the game keeps for the player (settings, keys, progress) are never lost without a word.
namespace ostrel_game {

/// Renames a file that cannot be used to "<name>.bad", or "<name>.bad2" and so on when that is
/// taken, so that what replaces it destroys nothing. Gives the new name, or none and `error`.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::error_code& error);

/// Why a file could not be written or read, in words for the player.
std::string DescribeFileError(const std::error_code& error);

/// `path` as the player would look for it: absolute, when that can be known.
std::string PlayerPath(const std::filesystem::path& path);

}  // namespace ostrel_game
