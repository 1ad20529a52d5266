#include "app/system_config.h"

#include <cmath>
#include <functional>

#include "engine/player_files.h"
#include "platform/debug_output.h"
#include "platform/file.h"
#include "platform/message_box.h"

namespace ostrel_game {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxSettingsBytes = 1 << 20;
/// Smaller than this, the picture cannot be made out.
constexpr platform::Size kSmallestWindow{320, 180};
/// Beyond any screen, when the screen is not known.
constexpr std::int32_t kLargestWindowSide = 16384;

/// Takes the tree's value, or else puts the default that `value` holds into the tree.
template <class T>
void ReadOrRepair(IniTree& tree, const char* key, T& value,
                  const std::function<bool(T)>& isUsable = {}) {
  const auto stored = tree.get_optional<T>(key);
  if (stored && (!isUsable || isUsable(*stored))) {
    value = *stored;
  } else {
    PutRepaired(tree, key, value);
  }
}

std::function<bool(std::int32_t)> IsWindowSide(std::int32_t smallest,
                                               std::optional<std::int32_t> screen) {
  const std::int32_t largest = screen.value_or(kLargestWindowSide);
  return [=](std::int32_t pixels) { return pixels >= smallest && pixels <= largest; };
}

/// The settings that the file holds, or none when it is missing. One that is there but unusable is
/// kept aside first; when even that fails, `untouchable` says why, so that nothing overwrites it.
std::optional<IniTree> ReadSettings(const fs::path& path, std::optional<std::string>& untouchable) {
  std::error_code missing;
  if (!fs::exists(fs::symlink_status(path, missing))) return std::nullopt;
  IniTree tree;
  const auto text = platform::ReadFile(path, kMaxSettingsBytes + 1);
  if (text && text->size() <= kMaxSettingsBytes && !ParseIni(*text, tree)) return tree;
  std::error_code error;
  if (const auto kept = KeepAside(path, error)) {
    platform::DebugOutput(path.string() + " を読めないため " + kept->string() +
                          " として残しました。\n");
  } else {
    untouchable = PlayerPath(path) + " を読み込めず、別の名前で残すこともできませんでした。\n" +
                  DescribeFileError(error) +
                  "\nファイルはそのままにして、今回は標準の設定で起動します。";
  }
  return std::nullopt;
}

}  // namespace

namespace {

std::optional<SystemConfig>& RunConfig() {
  static std::optional<SystemConfig> config;
  return config;
}

}  // namespace

const SystemConfig& SystemConfig::Instance(std::optional<platform::Size> screen) {
  std::optional<SystemConfig>& config = RunConfig();
  if (!config) config = Load("SystemConfig.ini", screen);
  return *config;
}

void SystemConfig::ForgetInstance() { RunConfig().reset(); }

SystemConfig SystemConfig::Load(const fs::path& path, std::optional<platform::Size> screen) {
  platform::RemoveLeftoverTemporaries(path);
  std::optional<std::string> notice;
  const std::optional<IniTree> stored = ReadSettings(path, notice);
  IniTree tree = stored.value_or(IniTree());
  const SystemConfig config = TakeFrom(tree, screen);
  if (!notice && tree != stored) {
    if (const auto notWritten = WriteIniFile(path, tree)) {
      notice = DescribeNotWritten(path, *notWritten) + "\n設定は保存されず、今回だけ使われます。";
    }
  }
  // Before the window: the box has no owner.
  if (notice) platform::ShowMessageBox({nullptr, *notice});
  return config;
}

SystemConfig SystemConfig::TakeFrom(IniTree& tree, std::optional<platform::Size> screen) {
  SystemConfig config;
  ReadOrRepair(tree, "System.IsWindowed", config.IsWindowed);
  ReadOrRepair(
      tree, "System.WindowSizeWidth", config.WindowSizeWidth,
      IsWindowSide(kSmallestWindow.width, screen ? std::optional(screen->width) : std::nullopt));
  ReadOrRepair(
      tree, "System.WindowSizeHeight", config.WindowSizeHeight,
      IsWindowSide(kSmallestWindow.height, screen ? std::optional(screen->height) : std::nullopt));
  // Not a number would turn the characters to no angle at all.
  ReadOrRepair(tree, "System.TurnSensitivity", config.TurnSensitivity,
               std::function<bool(float)>([](float factor) { return std::isfinite(factor); }));
  return config;
}

}  // namespace ostrel_game
