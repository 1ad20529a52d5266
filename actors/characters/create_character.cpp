/*
 * Turns a player's chosen character kind into the matching object, passing the other arguments on
 * unchanged.
 */
#include "actors/characters/create_character.h"

#include "actors/characters/hina.h"
#include "actors/characters/kappa.h"
#include "actors/characters/yuko.h"

namespace ostrel_game {

std::shared_ptr<CharacterBase> CreateCharacter(const PlayerSetup& setup, int playerIndex,
                                               const CharacterStage& stage,
                                               const ParameterFile& file) {
  switch (setup.character) {
    case CharacterKind::Kappa:
      return std::make_shared<Kappa>(setup, playerIndex, stage, file);
    case CharacterKind::Yuko:
      return std::make_shared<Yuko>(setup, playerIndex, stage, file);
    case CharacterKind::Hina:
      return std::make_shared<Hina>(setup, playerIndex, stage, file);
  }
  // An enum with a fixed underlying type can hold an integer such as 3, which matches no case and
  // ends here.
  return nullptr;
}

}  // namespace ostrel_game
