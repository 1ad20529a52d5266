/*
 * Loads the tuning file from the packs once and answers typed lookups from the parsed tree. A
 * failed read or parse shows only in `Error()`; lookups go on answering, after a failed read with
 * their defaults.
 */
#include "engine/parameter_file.h"

#include "engine/pack_files.h"

namespace ostrel_game {

const ParameterFile& ParameterFile::Instance() {
  static const ParameterFile file;
  return file;
}

ParameterFile::ParameterFile() {
  varnellibrary::OpenPackFiles();
  varnellibrary::LoadedFile file;
  if (Succeeded(varnellibrary::LoadFileFromPacks(kPath, file))) {
    Parse(file.Bytes());
  } else {
    // Where the packs are, or what is wrong with them, the box tells from the packs themselves.
    error_ = std::string(kPath) + " を読み込めませんでした。";
  }
}

// Needs no packs, but a fault is still reported under `kPath`.
ParameterFile::ParameterFile(std::string_view text) { Parse(text); }

void ParameterFile::Parse(std::string_view text) {
  if (const auto error = ParseIni(text, tree_)) {
    error_ = std::string(kPath) + " の " + std::to_string(error->line) +
             " 行目に誤りがあります。\n" + error->reason;
  }
}

float ParameterFile::GetFloat(const std::string& key) const { return tree_.get(key, 0.0f); }

// Text such as "12.5" is a number for `GetFloat` but gives 0 here.
std::int32_t ParameterFile::GetInt(const std::string& key) const {
  return tree_.get<std::int32_t>(key, 0);
}

std::uint32_t ParameterFile::GetUInt(const std::string& key) const {
  return tree_.get<std::uint32_t>(key, 0);
}

std::string ParameterFile::GetString(const std::string& key) const { return tree_.get(key, ""); }

// Tells a missing key from one that is stored as 0.
bool ParameterFile::HasKey(const std::string& key) const {
  return tree_.get_child_optional(key).has_value();
}

}  // namespace ostrel_game
