#pragma once

#include <memory>

#include "actors/characters/character_base.h"
#include "engine/parameter_file.h"

namespace ostrel_game {

/// A `Kappa`, `Yuko` or `Hina` by `setup.character`, with the keys of their section of `file`;
/// empty for any other value.
std::shared_ptr<CharacterBase> CreateCharacter(
    const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
    const ParameterFile& file = ParameterFile::Instance());

}  // namespace ostrel_game
