#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/parameter_file.h"

namespace ostrel_game {

inline constexpr std::int32_t kDifficultyCount = 5;

/// How the tuning file's sections and keys spell each difficulty.
inline constexpr std::array<std::string_view, kDifficultyCount> kDifficultyWords = {
    "Easy", "Normal", "Hard", "Hardest", "Inferno"};

/// A difficulty as a stage plays it: chosen once in a menu, read once when the stage is built, and
/// handed by the stage to everything it makes that grows harder with it. The defaults are Normal
/// with factors of 1, for the enemies of a test or a scene that names none.
struct DifficultyLevel {
  /// An index into `kDifficultyWords`.
  std::int32_t difficulty = 1;
  /// Enemies and spawners multiply their hit points by this when they are built.
  float enemyHitpointMagni = 1.0f;
  /// Enemies multiply their shots' power by this when they are built.
  float enemyAttackPowerMagni = 1.0f;
};

/// `difficulty` with its two factors from `file`; an unknown one has factors of 0.
DifficultyLevel ReadDifficulty(std::int32_t difficulty,
                               const ParameterFile& file = ParameterFile::Instance());

}  // namespace ostrel_game
