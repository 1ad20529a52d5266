#include "frontend/save/save_codec.h"
#include "tests/fuzz/fuzz_target.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  UserData::OstrelParameters record;
  DecodeSave(bytes, record);
  for (int player = 0; player < kPlayerCount; ++player) {
    Require(static_cast<unsigned>(record.playerCharacter[player]) < kCharacterKindCount);
    Require(static_cast<unsigned>(record.playerWeaponKind[player]) < kWeaponKindCount);
    Require(static_cast<unsigned>(record.playerWeaponNumber[player]) < kWeaponNumberCount);
  }
  UserData::OstrelParameters again;
  Require(DecodeSave(EncodeSave(record), again) && again == record);
}
