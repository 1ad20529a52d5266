#pragma once

#include "actors/characters/sheet_character.h"

namespace ostrel_game {

/// The azuki-arai. Her special attack sets down a turret that fires at the nearest enemy.
class Yuko final : public PlacingCharacter {
 public:
  Yuko(const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
       const ParameterFile& file = ParameterFile::Instance());
  ~Yuko() override;

 protected:
  [[nodiscard]] HResult LoadCharacterResources() override;
  void Place() override;

 private:
  SoundHandle attackSound_;
};

}  // namespace ostrel_game
