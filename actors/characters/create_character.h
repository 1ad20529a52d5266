#pragma once

#include <memory>

#include "actors/characters/character_base.h"

namespace ostrel_game {

/// A `Kappa`, `Yuko` or `Hina` by `setup.character`; empty for any other value.
std::shared_ptr<CharacterBase> CreateCharacter(const PlayerSetup& setup, int playerIndex,
                                               const CharacterStage& stage);

}  // namespace ostrel_game
