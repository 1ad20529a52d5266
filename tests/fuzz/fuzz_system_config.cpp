#include "app/system_config.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/fixtures.h"

void Fuzz(std::string_view bytes) {
  const test_support::ScratchDirectory directory;
  test_support::WriteFile("settings", bytes);
  const auto config = ostrel_game::SystemConfig::Load("settings");
  Require(config.WindowSizeWidth > 0 && config.WindowSizeHeight > 0);
}
