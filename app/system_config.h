#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/ini_file.h"
#include "platform/geometry.h"

namespace ostrel_game {

/// The player's settings.
struct SystemConfig {
  /// The settings of "SystemConfig.ini" in the working directory. The first call reads them, and
  /// a window larger than its `screen` then counts as unusable.
  static const SystemConfig& Instance(std::optional<platform::Size> screen = std::nullopt);
  /// Makes the next `Instance` read the file again, as at the start of the game.
  static void ForgetInstance();

  /// Whatever the file lacks or holds in an unusable form gets its default, and the file is then
  /// written back. A file that exists but cannot be read or parsed is first kept aside (see
  /// `KeepAside`); one in good order is left alone. A file that cannot be written or kept aside
  /// is told in one message box.
  static SystemConfig Load(const std::filesystem::path& path,
                           std::optional<platform::Size> screen = std::nullopt);

  /// The settings that `tree` holds; each value that is missing or unusable becomes its default,
  /// also in `tree`.
  static SystemConfig TakeFrom(IniTree& tree, std::optional<platform::Size> screen);

  bool IsWindowed = false;
  std::int32_t WindowSizeWidth = 1280;
  std::int32_t WindowSizeHeight = 720;
  /// Multiplies the amount of `ViewLeft` and `ViewRight`.
  float TurnSensitivity = 3.0f;

  bool operator==(const SystemConfig&) const = default;
};

}  // namespace ostrel_game
