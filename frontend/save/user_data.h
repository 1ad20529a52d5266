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

/// Puts a cleared stage's outcome into the record, not yet into the file. When both players took
/// the same character, player 2's level and experience remain.
void RecordStageResult(UserData::OstrelParameters& record, std::int32_t maxHitPoint,
                       const PlayerSetup& player1, const PlayerSetup& player2);

}  // namespace ostrel_game
