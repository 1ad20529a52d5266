#include "engine/ini_file.h"

#include <boost/property_tree/ini_parser.hpp>
#include <sstream>

#include "engine/player_files.h"
#include "platform/file.h"

namespace ostrel_game {
namespace {

namespace pt = boost::property_tree;

constexpr std::size_t kMaxIniFileBytes = 1 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<IniError> ParseIni(std::string_view text, IniTree& out) {
  // Some editors put a byte-order mark in front, which would cost the player their settings.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::istringstream stream{std::string(text)};
  try {
    pt::read_ini(stream, out);
  } catch (const pt::ini_parser_error& error) {
    return IniError{error.line(), error.message()};
  }
  return std::nullopt;
}

std::optional<IniTree> ReadIniFile(const std::filesystem::path& path) {
  // A file past the limit is refused whole: its first part alone could parse, lose what lay
  // beyond, and be written back as large again.
  const auto text = platform::ReadFile(path, kMaxIniFileBytes + 1);
  IniTree tree;
  if (!text || text->size() > kMaxIniFileBytes || ParseIni(*text, tree)) return std::nullopt;
  return tree;
}

std::optional<std::string> FormatIni(const IniTree& tree, std::string* reason) {
  std::ostringstream text;
  try {
    pt::write_ini(text, tree);
  } catch (const pt::ini_parser_error& error) {
    if (reason) *reason = error.message();
    return std::nullopt;
  }
  // A first key that begins like a byte-order mark would be read back as one.
  if (text.str().starts_with(kByteOrderMark)) return "\n" + text.str();
  return text.str();
}

std::optional<std::string> WriteIniFile(const std::filesystem::path& path, const IniTree& tree) {
  std::string reason;
  const auto text = FormatIni(tree, &reason);
  if (!text) return reason;
  if (const auto error = platform::ReplaceFile(path, *text)) return DescribeFileError(error);
  return std::nullopt;
}

std::string DescribeNotWritten(const std::filesystem::path& path, const std::string& reason) {
  return PlayerPath(path) + " を書き込めませんでした。\n" + reason;
}

}  // namespace ostrel_game
