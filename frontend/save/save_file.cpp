#include "frontend/save/save_file.h"

#include <string>

#include "frontend/save/save_codec.h"
#include "platform/debug_output.h"
#include "platform/file.h"

namespace ostrel_game {
namespace {

namespace fs = std::filesystem;
using UserData::OstrelParameters;

/// Well beyond the last field of the longest possible save.
constexpr std::size_t kBytesWorthReading = 4096;

bool IsTaken(const fs::path& path) {
  std::error_code unknown;
  return fs::exists(path, unknown);
}

fs::path UnusedBadName(const fs::path& path) {
  const std::string first = path.string() + ".bad";
  std::string name = first;
  for (int number = 2; IsTaken(name); ++number) name = first + std::to_string(number);
  return name;
}

}  // namespace

bool SaveFile::Load(OstrelParameters& record) {
  if (lastSaveFailed_) return true;
  const bool loaded = Read(record);
  lastLoadMissedProgress_ = !loaded && IsTaken(path_);
  return loaded;
}

bool SaveFile::Save(const OstrelParameters& record) {
  std::error_code error = KeepAsideIfUnread();
  if (!error) error = platform::ReplaceFile(path_, EncodeSave(record));
  lastSaveFailed_ = static_cast<bool>(error);
  if (error) {
    platform::DebugOutput(path_.string() + " に保存できませんでした: " + error.message() + "\n");
  }
  return !error;
}

bool SaveFile::Read(OstrelParameters& record) const {
  const auto bytes = platform::ReadFile(path_, kBytesWorthReading);
  return bytes && DecodeSave(*bytes, record);
}

std::error_code SaveFile::KeepAsideIfUnread() {
  std::error_code error;
  OstrelParameters probe;
  if (IsTaken(path_) && (lastLoadMissedProgress_ || !Read(probe))) {
    fs::rename(path_, UnusedBadName(path_), error);
  }
  if (!error) lastLoadMissedProgress_ = false;
  return error;
}

}  // namespace ostrel_game
