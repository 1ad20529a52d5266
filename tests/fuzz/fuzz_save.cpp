/*
 * Decodes arbitrary bytes into a save record, requires its fields to be in range, then requires
 * the record to survive encoding and decoding unchanged.
 */
#include "actors/characters/youryoku_status.h"
#include "frontend/save/save_codec.h"
#include "tests/fuzz/fuzz_target.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  UserData::OstrelParameters record;
  // The result is ignored because the record must be in range even when decoding fails.
  DecodeSave(bytes, record);
  for (int player = 0; player < kPlayerCount; ++player) {
    // The cast turns a negative value into a huge one, so one comparison checks both ends.
    Require(static_cast<unsigned>(record.playerCharacter[player]) < kCharacterKindCount);
    Require(static_cast<unsigned>(record.playerWeaponKind[player]) < kWeaponKindCount);
    Require(static_cast<unsigned>(record.playerWeaponNumber[player]) < kWeaponNumberCount);
  }
  Require(record.maxHitPoint >= 1 && record.maxHitPoint <= kSavedMaxHitPointLimit);
  for (const std::int32_t level : record.characterLevel) {
    Require(level >= 0 && level <= YouryokuStatus::kLevelLimit);
  }
  UserData::OstrelParameters again;
  Require(DecodeSave(EncodeSave(record), again) && again == record);
}
