#pragma once

#include <string>
#include <string_view>

#include "frontend/save/ostrel_parameters.h"

// "save.dat" is a 32-bit Boost binary archive (library version 9) as a text-mode stream stores it:
// a header, then the members, each array behind its element count, and every 0A byte as 0D 0A.
// Newer versions of Boost lay archives out differently, hence a codec of our own.
namespace ostrel_game {

std::string EncodeSave(const UserData::OstrelParameters& record);

/// Reads into `record` in place: what a short array leaves out keeps its value, and a failure
/// keeps what was read before it. Either way a character or weapon that is out of range is
/// replaced by that player's default, so both are always safe to use as indices; a maximum of hit
/// points below 1 becomes the default and one above `kSavedMaxHitPointLimit` that limit; levels
/// are held between 0 and `YouryokuStatus::kLevelLimit`.
bool DecodeSave(std::string_view file, UserData::OstrelParameters& record);

}  // namespace ostrel_game
