#include "app/system_config.h"

#include <gtest/gtest.h>

#include "platform/testing/debug_capture.h"
#include "tests/support/child_process.h"
#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

using namespace test_support;

constexpr const char* kPath = "SystemConfig.ini";
const std::string kDefaultFile =
    "[System]\nIsWindowed=false\nWindowSizeWidth=1280\nWindowSizeHeight=720\nTurnSensitivity=3\n";

TEST(SystemConfig, RepairsOnlyWhatIsWrong) {
  const std::string complete =
      "; mine\r\n[System]\r\nIsWindowed = 1\r\nWindowSizeWidth=640\r\nWindowSizeHeight=360\r\n"
      "TurnSensitivity=0.1\r\n";
  struct Case {
    const char* name;
    std::optional<std::string> before;
    SystemConfig config;
    std::string after;
  };
  const Case cases[] = {
      {"missing", std::nullopt, {}, kDefaultFile},
      {"does not parse", "[System]\nIsWindowed=true\nnonsense\n", {}, kDefaultFile},
      {"complete", complete, {true, 640, 360, 0.1f}, complete},
      {"byte-order mark",
       "\xEF\xBB\xBF" + complete,
       {true, 640, 360, 0.1f},
       "\xEF\xBB\xBF" + complete},
      {"unusable values",
       "[System]\nIsWindowed=TRUE\nWindowSizeWidth=0\nWindowSizeHeight=720x\nTurnSensitivity=\n",
       {},
       kDefaultFile},
      {"keys missing",
       "[Other]\nA=b\n[System]\nMine=1\nIsWindowed=true\n",
       {true},
       "[Other]\nA=b\n[System]\nMine=1\nIsWindowed=true\nWindowSizeWidth=1280\n"
       "WindowSizeHeight=720\nTurnSensitivity=3\n"},
      {"repair cannot be written as INI", "System=1\n", {}, "System=1\n"},
  };
  const platform::testing::DebugCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory directory;
    if (c.before) WriteFile(kPath, *c.before);
    EXPECT_EQ(SystemConfig::Load(kPath), c.config);
    EXPECT_EQ(FileContents(kPath), c.after);
  }
}

TEST(SystemConfig, AReadOnlyDirectoryStillGivesTheSettings) {
  const ScratchDirectory directory;
  WriteFile(kPath, "[System]\nIsWindowed=true\n");
  std::filesystem::permissions(".", std::filesystem::perms{0555});
  EXPECT_TRUE(HoldsWithoutRoot([] { return SystemConfig::Load(kPath) == SystemConfig{true}; }));
  EXPECT_EQ(FileContents(kPath), "[System]\nIsWindowed=true\n");
}

}  // namespace
}  // namespace ostrel_game
