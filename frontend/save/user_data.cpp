/*
 * Holds the run's single record and the `SaveFile` behind it, and offers free functions over both.
 * The record is read by the first `GetUserData`; saving takes whatever record the caller passes,
 * and the message boxes report what the `SaveFile` remembers of its last attempt.
 */
#include "frontend/save/user_data.h"

#include "app/globals.h"
#include "engine/player_files.h"
#include "frontend/save/save_file.h"
#include "platform/file.h"
#include "platform/message_box.h"

namespace ostrel_game {
namespace {

using UserData::OstrelParameters;

constinit OstrelParameters theRecord;
constinit bool recordLoaded = false;

constexpr const char* kSavePath = "save.dat";

SaveFile& TheFile() {
  static SaveFile file(kSavePath);
  return file;
}

void RecordPlayer(OstrelParameters& record, int player, const PlayerSetup& setup) {
  // A negative value turns into a huge index here, so the one comparison below refuses both ends;
  // the weapon is recorded either way.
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
  // Set even when the load fails, so later calls keep the new record instead of reading the file
  // again.
  recordLoaded = true;
  // A failed read may have filled part of the record, hence the full reset.
  if (!LoadUserData(theRecord)) theRecord = {};
}

bool SaveUserData(const OstrelParameters& record) { return TheFile().Save(record); }

bool SaveUserDataOrTell(const OstrelParameters& record) {
  if (SaveUserData(record)) return true;
  platform::ShowMessageBox({MainWindow, "進行状況を " + PlayerPath(TheFile().Path()) +
                                            " に保存できませんでした。\n" +
                                            DescribeFileError(TheFile().LastSaveError())});
  return false;
}

void TellOfUnreadableSave() {
  // The load must have run first, since it is what marks a file as unread.
  GetUserData();
  const auto kept = TheFile().KeepAsideUnreadProgress();
  if (!kept) return;
  platform::ShowMessageBox({MainWindow, "セーブデータ " + PlayerPath(TheFile().Path()) +
                                            " を読み込めませんでした。\n" + PlayerPath(*kept) +
                                            " として残し、新しい進行状況で始めます。"});
}

void ForgetUserData() {
  theRecord = {};
  recordLoaded = false;
  // A remembered save error would make the next load report success and leave the emptied record
  // as it is.
  TheFile() = SaveFile(kSavePath);
}

void RemoveLeftoversOfSaving() { platform::RemoveLeftoverTemporaries(TheFile().Path()); }

void RecordStageResult(OstrelParameters& record, std::int32_t maxHitPoint,
                       const PlayerSetup& player1, const PlayerSetup& player2) {
  record.maxHitPoint = maxHitPoint;
  RecordPlayer(record, 0, player1);
  RecordPlayer(record, 1, player2);
}

}  // namespace ostrel_game
