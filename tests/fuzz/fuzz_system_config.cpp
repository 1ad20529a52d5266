#include "app/system_config.h"
#include "tests/fuzz/fuzz_target.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  constexpr platform::Size kScreen{1920, 1080};
  IniTree tree;
  if (ParseIni(bytes, tree)) return;  // Kept aside and replaced by the defaults.
  const SystemConfig config = SystemConfig::TakeFrom(tree, kScreen);
  Require(config.WindowSizeWidth >= 320 && config.WindowSizeWidth <= kScreen.width);
  Require(config.WindowSizeHeight >= 180 && config.WindowSizeHeight <= kScreen.height);
  // The repaired file gives the same settings and needs no repair of its own.
  if (const auto repaired = FormatIni(tree)) {
    IniTree again;
    Require(!ParseIni(*repaired, again));
    const IniTree before = again;
    Require(SystemConfig::TakeFrom(again, kScreen) == config && again == before);
  }
}
