#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

#include "frontend/save/ostrel_parameters.h"

namespace ostrel_game {

/// The file behind one progress record, handled so that progress is never lost.
class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

  /// Reads in place, as `DecodeSave` does, without any message. After a failed `Save` the record
  /// is fresher than the file, so it is left alone and counts as loaded.
  bool Load(UserData::OstrelParameters& record);

  /// Replaces the file atomically. One that cannot be read is first renamed to "<name>.bad", or
  /// "<name>.bad2" and so on when that is taken. A failure writes one debug line.
  bool Save(const UserData::OstrelParameters& record);

 private:
  bool Read(UserData::OstrelParameters& record) const;
  std::error_code KeepAsideIfUnread();

  std::filesystem::path path_;
  bool lastSaveFailed_ = false;
  /// The file was there and its progress did not reach the record, though it may be readable now.
  bool lastLoadMissedProgress_ = false;
};

}  // namespace ostrel_game
