#pragma once

#include <array>
#include <string_view>

namespace ostrel_game {

inline constexpr int kPlayerCount = 2;

enum class LogicalKey {
  Decision,
  Cancel,
  Shot,
  /// The special attack; also hurries a conversation.
  Bom,
  /// Only counts as "any key" on the title.
  Acsion,
  /// Dodge.
  Dogi,
  Reload,
  ViewLeft,
  ViewRight,
  /// Pause.
  Pose,
  ButtonUp,
  ButtonDown,
  ButtonLeft,
  ButtonRight,
};

inline constexpr int kLogicalKeyCount = 14;

/// As the key configuration file spells them.
inline constexpr std::array<std::string_view, kLogicalKeyCount> kLogicalKeyNames = {
    "Decision", "Cancel",    "Shot", "Bom",      "Acsion",     "Dogi",       "Reload",
    "ViewLeft", "ViewRight", "Pose", "ButtonUp", "ButtonDown", "ButtonLeft", "ButtonRight"};

}  // namespace ostrel_game
