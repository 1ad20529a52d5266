#include "app/system_config.h"

#include "engine/ini_file.h"

namespace ostrel_game {
namespace {

bool IsWindowSide(std::int32_t pixels) { return pixels >= 1 && pixels <= 16384; }

/// Takes the tree's value, or else puts the default that `value` holds into the tree.
template <class T>
void ReadOrRepair(IniTree& tree, const char* key, T& value, bool (*isUsable)(T) = nullptr) {
  const auto stored = tree.get_optional<T>(key);
  if (stored && (!isUsable || isUsable(*stored))) {
    value = *stored;
  } else {
    tree.put(key, value);
  }
}

}  // namespace

const SystemConfig& SystemConfig::Instance() {
  static const SystemConfig config = Load("SystemConfig.ini");
  return config;
}

SystemConfig SystemConfig::Load(const std::filesystem::path& path) {
  const IniTree stored = ReadIniFile(path).value_or(IniTree());
  IniTree tree = stored;
  SystemConfig config;
  ReadOrRepair(tree, "System.IsWindowed", config.IsWindowed);
  ReadOrRepair(tree, "System.WindowSizeWidth", config.WindowSizeWidth, IsWindowSide);
  ReadOrRepair(tree, "System.WindowSizeHeight", config.WindowSizeHeight, IsWindowSide);
  ReadOrRepair(tree, "System.TurnSensitivity", config.TurnSensitivity);
  if (tree != stored) WriteIniFile(path, tree);
  return config;
}

}  // namespace ostrel_game
