/*
 * Supplies the profile, stock and sound of a character whose special attack adds a turret to the
 * stage. PlacingCharacter counts the frames and calls Place, which hands the turret to the object
 * list.
 */
#include "actors/characters/yuko.h"

#include "actors/characters/character_tunables.h"
#include "actors/items/object_manager.h"
#include "actors/items/player_turret.h"
#include "engine/parameter_file.h"

namespace ostrel_game {
namespace {

const CharacterProfile kYukoProfile{"Yuko",
                                    "data/texture/character_yuko.png",
                                    {23, 23, 0},
                                    tunables::Yuko::DodgeImpulse,
                                    tunables::Yuko::DodgeTime};

}  // namespace

Yuko::Yuko(const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
           const ParameterFile& file)
    : PlacingCharacter(
          kYukoProfile, setup, playerIndex, stage, file, file.GetInt("Yuko.MortalAttackAmmo"),
          "data/texture/mortalattack_interface_azuki.png", "data/texture/face_azuki.png") {}

Yuko::~Yuko() = default;

// Runs between the loading of the sheet and the making of the body; a failure here makes
// InitCharacter fail.
HResult Yuko::LoadCharacterResources() {
  return attackSound_.Load("data/sound/se_kappa_attack1.wav");
}

void Yuko::Place() {
  // Read on the placing frame, so the turret stands where she is then, not where the attack began.
  const platform::Vec2 position = BodyPosition();
  // Silent: the turret's first shot leaves in this same frame and says it all.
  objects_->Add(std::make_shared<PlayerTurret>(Difficulty()), position.x, position.y, BodyAngle());
}

}  // namespace ostrel_game
