/*
 * Loads and saves one record through the codec, and remembers two things between calls: why the
 * last save failed and whether a load left progress behind in the file. These decide whether a
 * later load may touch the record and whether a later save must first keep the old file aside.
 */
#include "frontend/save/save_file.h"

#include <string>

#include "engine/player_files.h"
#include "frontend/save/save_codec.h"
#include "platform/debug_output.h"
#include "platform/file.h"

namespace ostrel_game {
namespace {

namespace fs = std::filesystem;
using UserData::OstrelParameters;

/// Well beyond the last field of the longest possible save.
constexpr std::size_t kBytesWorthReading = 4096;

// Looks at the entry itself, not at what it points to, so a dangling symbolic link counts too.
bool IsTaken(const fs::path& path) {
  std::error_code unknown;
  return fs::exists(fs::symlink_status(path, unknown));
}

}  // namespace

bool SaveFile::Load(OstrelParameters& record) {
  if (lastSaveError_) return true;
  const bool loaded = Read(record);
  lastLoadMissedProgress_ = !loaded && IsTaken(path_);
  return loaded;
}

bool SaveFile::Save(const OstrelParameters& record) {
  // An error here stops the save before the unread file is overwritten.
  std::error_code error = KeepAsideIfUnread();
  if (!error) error = platform::ReplaceFile(path_, EncodeSave(record));
  lastSaveError_ = error;
  if (error) {
    platform::DebugOutput(path_.string() + " に保存できませんでした: " + error.message() + "\n");
  }
  return !error;
}

std::optional<fs::path> SaveFile::KeepAsideUnreadProgress() {
  if (!lastLoadMissedProgress_ || !IsTaken(path_)) return std::nullopt;
  std::error_code error;
  const auto kept = KeepAside(path_, error);
  if (kept) lastLoadMissedProgress_ = false;
  return kept;
}

bool SaveFile::Read(OstrelParameters& record) const {
  const auto bytes = platform::ReadFile(path_, kBytesWorthReading);
  return bytes && DecodeSave(*bytes, record);
}

std::error_code SaveFile::KeepAsideIfUnread() {
  std::error_code error;
  OstrelParameters probe;
  // The flag counts even when the file reads well now, since the record still lacks what that load
  // missed.
  if (IsTaken(path_) && (lastLoadMissedProgress_ || !Read(probe))) KeepAside(path_, error);
  if (!error) lastLoadMissedProgress_ = false;
  return error;
}

}  // namespace ostrel_game
