#pragma once

#include <cstdint>
#include <filesystem>

namespace ostrel_game {

/// The player's settings.
struct SystemConfig {
  /// The settings of "SystemConfig.ini" in the working directory, read on first use.
  static const SystemConfig& Instance();

  /// Whatever the file lacks or holds in an unusable form gets its default, and the file is then
  /// written back. A file in good order is left alone.
  static SystemConfig Load(const std::filesystem::path& path);

  bool IsWindowed = false;
  std::int32_t WindowSizeWidth = 1280;
  std::int32_t WindowSizeHeight = 720;
  /// Multiplies the amount of `ViewLeft` and `ViewRight`.
  float TurnSensitivity = 3.0f;

  bool operator==(const SystemConfig&) const = default;
};

}  // namespace ostrel_game
