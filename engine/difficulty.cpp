#include "engine/difficulty.h"

#include <string>

#include "engine/parameter_file.h"

namespace ostrel_game {

DifficultyLevel ReadDifficulty(std::int32_t difficulty) {
  std::string prefix = "Difficulty";
  if (difficulty >= 0 && difficulty < kDifficultyCount) {
    prefix.append(kDifficultyWords[difficulty]).push_back('.');
  }
  const ParameterFile& file = ParameterFile::Instance();
  return {.difficulty = difficulty,
          .enemyHitpointMagni = file.GetFloat(prefix + "EnemyHitpointMagni"),
          .enemyAttackPowerMagni = file.GetFloat(prefix + "EnemyAttackPowerMagni")};
}

}  // namespace ostrel_game
