/*
 * Looks up the two enemy factors of a difficulty under a key prefix built from its word, so 1
 * reads "DifficultyNormal.EnemyHitpointMagni".
 */
#include "engine/difficulty.h"

#include <string>

namespace ostrel_game {

DifficultyLevel ReadDifficulty(std::int32_t difficulty, const ParameterFile& file) {
  std::string prefix = "Difficulty";
  // Any other index keeps the bare prefix "Difficulty", without a dot.
  if (difficulty >= 0 && difficulty < kDifficultyCount) {
    prefix.append(kDifficultyWords[difficulty]).push_back('.');
  }
  return {.difficulty = difficulty,
          .enemyHitpointMagni = file.GetFloat(prefix + "EnemyHitpointMagni"),
          .enemyAttackPowerMagni = file.GetFloat(prefix + "EnemyAttackPowerMagni")};
}

}  // namespace ostrel_game
