/*
 * Fills both players' key sets from an INI tree and copies them into the sets in use. Loading,
 * repairing and creating the defaults all go through TakeKeyConfig, which changes the tree as it
 * reads, so the same tree can then be written back as a complete file.
 */
#include "engine/input/key_config.h"

#include <string>

#include "engine/ini_file.h"
#include "platform/file.h"
#include "platform/message_box.h"

namespace ostrel_game {
namespace {

constexpr const char* kPath = "./keyConfig.ini";
constexpr KeySet kDefaultKeySet = {3, 2, 5, 1, 2, 3, 7, 41, 40, 9, 39, 38, 37, 36};

/// Configures and applies both players, asking `codeOf(dotted key, key)` in the file's order.
template <class CodeOf>
void Configure(CodeOf codeOf) {
  for (int player = 0; player < kPlayerCount; ++player) {
    const std::string section = std::to_string(player + 1) + "PKeySet.";
    for (int key = 0; key < kLogicalKeyCount; ++key) {
      // Player 0 with key 2 asks for "1PKeySet.Shot", whose default is 5.
      ConfiguredKeySets[player][key] = codeOf(section + std::string(kLogicalKeyNames[key]), key);
    }
    ApplyKeyConfig(player);
  }
}

}  // namespace

std::vector<std::string> TakeKeyConfig(IniTree& tree) {
  std::vector<std::string> bad;
  Configure([&](const std::string& name, int key) {
    // The optional is empty both for a missing key and for a value that does not convert to a
    // number.
    if (const auto code = tree.get_optional<PadCode>(name)) return *code;
    bad.push_back(name);
    PutRepaired(tree, name, kDefaultKeySet[key]);
    return kDefaultKeySet[key];
  });
  return bad;
}

void LoadKeyConfig(platform::Window* window) {
  platform::RemoveLeftoverTemporaries(kPath);
  auto tree = ReadIniFile(kPath);
  // No further parsing is needed on this path: CreateDefaultKeyConfig has applied the defaults
  // even if its write fails.
  if (!tree) {
    // Written first, so that the box says what happened.
    const std::optional<std::string> notWritten = CreateDefaultKeyConfig();
    platform::ShowMessageBox(
        {window, "KeyConfig.ini を読み込めませんでした。\n" +
                     (notWritten ? "新しくKeyConfig.iniを作成できませんでした。\n" +
                                       DescribeNotWritten(kPath, *notWritten) +
                                       "\n今回は標準のキー設定で遊べます。"
                                 : std::string("新しくKeyConfig.iniを作成します"))});
    return;
  }
  const std::vector<std::string> bad = TakeKeyConfig(*tree);
  for (const std::string& name : bad) {
    platform::ShowMessageBox({window, "ﾊﾟﾗﾒｰﾀ \"" + name + "\" が見つかりませんでした。"});
  }
  if (bad.empty()) return;
  // Once told, the player is not asked again at every start, unless the file cannot be written.
  if (const auto notWritten = WriteIniFile(kPath, *tree)) {
    platform::ShowMessageBox({window, DescribeNotWritten(kPath, *notWritten) +
                                          "\n今回は見つからなかったキーに標準の設定を使います。"});
  }
}

std::optional<std::string> CreateDefaultKeyConfig() {
  IniTree tree;
  // An empty tree lacks all 28 keys, so each one takes its default and is put into the tree before
  // the write.
  TakeKeyConfig(tree);
  return WriteIniFile(kPath, tree);
}

// Any player other than 0 or 1 makes at() throw std::out_of_range.
void ApplyKeyConfig(int player) { ActiveKeySets.at(player) = ConfiguredKeySets.at(player); }

}  // namespace ostrel_game
