#include "frontend/save/user_data.h"

#include "frontend/save/save_file.h"

namespace ostrel_game {
namespace {

using UserData::OstrelParameters;

constinit OstrelParameters theRecord;
constinit bool recordLoaded = false;

SaveFile& TheFile() {
  static SaveFile file("save.dat");
  return file;
}

void RecordPlayer(OstrelParameters& record, int player, const PlayerSetup& setup) {
  const auto character = static_cast<std::size_t>(setup.character);
  if (character < record.characterLevel.size()) {
    record.characterLevel[character] = setup.level;
    record.characterExp[character] = setup.exp;
  }
  record.playerWeaponKind[player] = setup.weaponKind;
  record.playerWeaponNumber[player] = setup.weaponNumber;
}

}  // namespace

OstrelParameters& GetUserData() {
  if (!recordLoaded) LoadUserDataOrDefaults();
  return theRecord;
}

bool LoadUserData(OstrelParameters& record) { return TheFile().Load(record); }

void LoadUserDataOrDefaults() {
  recordLoaded = true;
  if (!LoadUserData(theRecord)) theRecord = {};
}

bool SaveUserData(const OstrelParameters& record) { return TheFile().Save(record); }

void RecordStageResult(OstrelParameters& record, std::int32_t maxHitPoint,
                       const PlayerSetup& player1, const PlayerSetup& player2) {
  record.maxHitPoint = maxHitPoint;
  RecordPlayer(record, 0, player1);
  RecordPlayer(record, 1, player2);
}

}  // namespace ostrel_game
