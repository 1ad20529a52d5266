#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ini_file.h"

namespace ostrel_game {

/// The tuning file. Keys are "Section.Key", case-sensitive. A key that is missing, or whose whole
/// text does not convert, silently reads as 0 or as the empty string.
class ParameterFile {
 public:
  static constexpr const char* kPath = "data2/parameters.ini";

  /// The first call opens the packs and reads the file from them.
  static const ParameterFile& Instance();

  explicit ParameterFile(std::string_view text);

  /// What to tell the player when the file is missing or does not parse; otherwise empty.
  const std::string& Error() const { return error_; }

  float GetFloat(const std::string& key) const;
  std::int32_t GetInt(const std::string& key) const;
  std::uint32_t GetUInt(const std::string& key) const;
  std::uint32_t GetULong(const std::string& key) const { return GetUInt(key); }
  /// CP932 bytes, as stored.
  std::string GetString(const std::string& key) const;
  bool HasKey(const std::string& key) const;

 private:
  ParameterFile();

  void Parse(std::string_view text);

  IniTree tree_;
  std::string error_;
};

}  // namespace ostrel_game
