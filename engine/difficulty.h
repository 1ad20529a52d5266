#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ostrel_game {

inline constexpr std::int32_t kDifficultyCount = 5;

/// How the tuning file's sections and keys spell each difficulty.
inline constexpr std::array<std::string_view, kDifficultyCount> kDifficultyWords = {
    "Easy", "Normal", "Hard", "Hardest", "Inferno"};

/// An index into `kDifficultyWords`.
inline std::int32_t Difficulty = 1;
/// Enemies and spawners multiply their hit points by this when they are built.
inline float EnemyHitpointMagni = 1.0f;
/// Enemies multiply their shots' power by this when they are built.
inline float EnemyAttackPowerMagni = 1.0f;

/// Stores the difficulty and reads its two factors; an unknown one has factors of 0.
void SetDifficulty(std::int32_t difficulty);

}  // namespace ostrel_game
