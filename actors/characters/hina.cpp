/*
 * Supplies the profile and the stock of a character whose special attack adds a healing item to
 * the stage. The timing comes from PlacingCharacter, which calls Place once in each attack that
 * reaches its tenth frame.
 */
#include "actors/characters/hina.h"

#include "actors/characters/character_tunables.h"
#include "actors/items/items.h"
#include "actors/items/object_manager.h"
#include "engine/parameter_file.h"

namespace ostrel_game {
namespace {

const CharacterProfile kHinaProfile{"Hina",
                                    "data/texture/character_hina.png",
                                    {23, 23, 0},
                                    tunables::Hina::DodgeImpulse,
                                    tunables::Hina::DodgeTime};

/// To the right of her on the map, whichever way she faces.
constexpr float kSnackOffset = 50;

}  // namespace

Hina::Hina(const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
           const ParameterFile& file)
    : PlacingCharacter(
          kHinaProfile, setup, playerIndex, stage, file, file.GetInt("Hina.MortalAttackAmmo"),
          "data/texture/mortalattack_interface_zashiki.png", "data/texture/face_zashiki.png") {
  // A base class member, so it is set here rather than in the initialiser list.
  mortalAttackRecharges_ = false;
}

void Hina::Place() {
  const platform::Vec2 position = BodyPosition();
  // From x 100 the snack lands at 150, with y unchanged.
  objects_->Add(std::make_shared<HPRecoverItem>(), position.x + kSnackOffset, position.y,
                BodyAngle());
}

}  // namespace ostrel_game
