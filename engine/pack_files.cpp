#include "engine/pack_files.h"

#include <utility>

#include "engine/player_files.h"
#include "platform/debug_output.h"

namespace varnellibrary {

std::vector<std::shared_ptr<FilePackLoader>>& PackFileList() {
  static std::vector<std::shared_ptr<FilePackLoader>> packs;
  return packs;
}

void AddPackFile(const std::filesystem::path& path) {
  PackFileList().push_back(std::make_shared<FilePackLoader>(path));
}

void OpenPackFiles() {
  static bool opened = false;
  if (std::exchange(opened, true)) return;
  AddPackFile("data.dat");
  AddPackFile("data2.dat");
}

HResult LoadFileFromPacks(std::string_view name, LoadedFile& out) {
  if (PackFileList().empty()) {
    platform::DebugOutput(
        "パックファイルが１つも追加されていない状態で、"
        "パックファイルからファイルをロードしようとしました。\n");
  }
  for (const auto& pack : PackFileList()) {
    if (Succeeded(pack->Load(name, out))) return S_OK;
  }
  return E_FAIL;
}

std::string DescribePackProblems() {
  std::string text;
  for (const auto& pack : PackFileList()) {
    const char* problem = nullptr;
    switch (pack->Condition()) {
      case PackCondition::Usable:
        continue;
      case PackCondition::Missing:
        problem = " が見つかりません。";
        break;
      case PackCondition::Unreadable:
        problem = " を読み込めません。";
        break;
      case PackCondition::Damaged:
        problem = " が壊れています。";
        break;
    }
    const std::filesystem::path path = ostrel_game::PlayerPath(pack->Path());
    text += "\n" + path.filename().string() + problem +
            "（探した場所: " + path.parent_path().string() + "）";
  }
  return text;
}

}  // namespace varnellibrary
