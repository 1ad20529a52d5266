#pragma once

#include "frontend/save/ostrel_parameters.h"

namespace ostrel_game {

/// The one progress record of the run. The first call runs `LoadUserDataOrDefaults`.
UserData::OstrelParameters& GetUserData();

/// Reads "save.dat" of the working directory into the record; see `SaveFile::Load`.
bool LoadUserData(UserData::OstrelParameters& record);

/// Reads "save.dat" into the one record, which on failure becomes a new one.
void LoadUserDataOrDefaults();

/// Writes "save.dat"; see `SaveFile::Save`. After a failure the game simply goes on.
bool SaveUserData(const UserData::OstrelParameters& record);

/// Writes "save.dat" as the game ends. A failure is told in a box that names the file and the
/// reason, since the progress of this run is then lost.
bool SaveUserDataOrTell(const UserData::OstrelParameters& record);

/// Tells the player, in a box, that "save.dat" could not be read and under which name it was kept
/// aside, once for each such file. The title calls it whenever it appears, first of all.
void TellOfUnreadableSave();

/// Forgets the record and all that was learnt of its file, as at the start of the game.
void ForgetUserData();

/// Removes what saves that were killed while writing left behind.
void RemoveLeftoversOfSaving();

/// Puts a cleared stage's outcome into the record, not yet into the file. When both players took
/// the same character, player 2's level and experience remain.
void RecordStageResult(UserData::OstrelParameters& record, std::int32_t maxHitPoint,
                       const PlayerSetup& player1, const PlayerSetup& player2);

}  // namespace ostrel_game
