#pragma once

#include "actors/characters/sheet_character.h"

namespace ostrel_game {

/// The zashiki-warashi. Her special attack leaves a healing snack beside her; her stock of them
/// lasts the whole stage.
class Hina final : public PlacingCharacter {
 public:
  Hina(const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
       const ParameterFile& file = ParameterFile::Instance());

 protected:
  void Place() override;
};

}  // namespace ostrel_game
