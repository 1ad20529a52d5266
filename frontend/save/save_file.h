#pragma once

#include <filesystem>
#include <optional>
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

  /// Replaces the file atomically. One that cannot be read, or whose progress never reached the
  /// record, is first kept aside (see `KeepAside`). A failure writes one debug line.
  bool Save(const UserData::OstrelParameters& record);
  /// Why the last `Save` failed; nothing after one that worked.
  std::error_code LastSaveError() const { return lastSaveError_; }

  /// Keeps the file aside now when a `Load` found it but could not read it, and gives its new
  /// name. Gives none when there is nothing to keep, or keeping it failed.
  std::optional<std::filesystem::path> KeepAsideUnreadProgress();

  const std::filesystem::path& Path() const { return path_; }

 private:
  bool Read(UserData::OstrelParameters& record) const;
  std::error_code KeepAsideIfUnread();

  std::filesystem::path path_;
  std::error_code lastSaveError_;
  /// The file was there and its progress did not reach the record, though it may be readable now.
  bool lastLoadMissedProgress_ = false;
};

}  // namespace ostrel_game
