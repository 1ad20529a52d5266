#pragma once

#include <boost/property_tree/ptree.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrel_game {

/// Addressed by "Section.Key". Values are the file's bytes, trimmed but not converted.
using IniTree = boost::property_tree::ptree;

struct IniError {
  unsigned long line = 0;
  std::string reason;
};

/// Puts a repaired "Section.Key". A key above the sections that bears the section's name
/// ("System=1") means nothing to the game and goes: a section that also holds a value could not be
/// written back, and the player would be told so at every start.
template <class T>
void PutRepaired(IniTree& tree, const std::string& dotted, const T& value) {
  tree.put(dotted, value);
  if (const auto dot = dotted.find('.'); dot != std::string::npos) {
    tree.get_child(dotted.substr(0, dot)).data().clear();
  }
}

/// An error leaves `out` unchanged.
std::optional<IniError> ParseIni(std::string_view text, IniTree& out);

/// Nothing when the file is missing, larger than any settings file (1 MiB), or does not parse.
std::optional<IniTree> ReadIniFile(const std::filesystem::path& path);

/// The text of `tree`, or none with the reason when INI cannot hold it (keys nested too deep).
std::optional<std::string> FormatIni(const IniTree& tree, std::string* reason = nullptr);

/// A file that cannot be written stays as it was; the reason, in words for the player, is returned.
[[nodiscard]] std::optional<std::string> WriteIniFile(const std::filesystem::path& path,
                                                      const IniTree& tree);
/// The first lines of a box that tells the player that `path` was not written, and why.
std::string DescribeNotWritten(const std::filesystem::path& path, const std::string& reason);

}  // namespace ostrel_game
