/*
 * Looks data files up in the registered packs and gathers the text that tells the player why
 * something failed. A load tries the packs in list order and notes one line if none delivers;
 * callers add lines for files that load but cannot be used. Those lines stay until
 * `ForgetFileProblems`, while pack problems are worked out afresh at every call.
 */
#include "engine/pack_files.h"

#include <algorithm>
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
  // The flag is set before the packs are added, so a repeated call cannot list them twice.
  if (std::exchange(opened, true)) return;
  AddPackFile("data.dat");
  AddPackFile("data2.dat");
}

namespace {

/// Enough to find the first fault; a pack that has lost everything would fill the screen.
constexpr std::size_t kMostFileProblems = 5;

std::vector<std::string>& FileProblems() {
  static std::vector<std::string> problems;
  return problems;
}

void NoteFileProblem(std::string line) {
  std::vector<std::string>& problems = FileProblems();
  // A retry that meets the same fault adds no second line, and the cap keeps the earliest ones.
  if (problems.size() < kMostFileProblems && std::ranges::find(problems, line) == problems.end()) {
    problems.push_back(std::move(line));
  }
}

std::string PackName(const FilePackLoader& pack) { return pack.Path().filename().string(); }

const FilePackLoader* PackThatHas(std::string_view name) {
  for (const auto& pack : PackFileList()) {
    if (pack->Has(name)) return pack.get();
  }
  return nullptr;
}

/// "a にも b にも", or "a に" for one pack.
std::string EveryPack() {
  std::string text;
  const char* particle = PackFileList().size() == 1 ? " に" : " にも";
  for (const auto& pack : PackFileList())
    text += (text.empty() ? "" : " ") + PackName(*pack) + particle;
  return text;
}

void NoteUnreadableFile(std::string_view name) {
  // Whether a pack has the name picks the message: found but not loadable names that pack, found
  // nowhere names all that were searched.
  const FilePackLoader* const pack = PackThatHas(name);
  NoteFileProblem(pack ? std::string(name) + " を " + PackName(*pack) + " から読み込めません。"
                       : std::string(name) + " が " + EveryPack() + "ありません。");
}

}  // namespace

HResult LoadFileFromPacks(std::string_view name, LoadedFile& out) {
  if (PackFileList().empty()) {
    platform::DebugOutput(
        "パックファイルが１つも追加されていない状態で、"
        "パックファイルからファイルをロードしようとしました。\n");
    return E_FAIL;
  }
  for (const auto& pack : PackFileList()) {
    // A pack that has the file but cannot load it does not end the search; the next one still gets
    // its turn.
    if (Succeeded(pack->Load(name, out))) return S_OK;
  }
  NoteUnreadableFile(name);
  return E_FAIL;
}

void NoteUnusableFile(std::string_view name, std::string_view why) {
  const FilePackLoader* const pack = PackThatHas(name);
  NoteFileProblem(std::string(name) + (pack ? "（" + PackName(*pack) + "）" : "") +
                  std::string(why));
}

std::string DescribeFileProblems() {
  std::string text;
  for (const std::string& line : FileProblems()) text += "\n" + line;
  return text;
}

void ForgetFileProblems() { FileProblems().clear(); }

std::string DescribePackProblems() {
  std::string text;
  bool missing = false;
  for (const auto& pack : PackFileList()) {
    const char* problem = nullptr;
    switch (pack->Condition()) {
      case PackCondition::Usable:
        // Continues the outer loop, so a usable pack adds no line.
        continue;
      case PackCondition::Missing:
        problem = " が見つかりません。";
        missing = true;
        break;
      case PackCondition::Unreadable:
        problem = " を読み込めません。";
        break;
      case PackCondition::Damaged:
        problem = " が壊れています。";
        break;
    }
    // The full path is needed: the parent of a bare "data.dat" is empty, so no folder could be
    // shown.
    const std::filesystem::path path = ostrel_game::PlayerPath(pack->Path());
    text += "\n" + path.filename().string() + problem +
            "（探した場所: " + path.parent_path().string() + "）";
  }
  if (missing) {
    std::string packs;
    // Lists every registered pack, the found ones too: the right folder holds them all.
    for (const auto& pack : PackFileList())
      packs += (packs.empty() ? "" : " と ") + PackName(*pack);
    text += "\n" + packs + " のあるフォルダで起動してください。";
  }
  return text;
}

}  // namespace varnellibrary
