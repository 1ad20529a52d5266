/*
 * Calls SystemConfig::Load on files prepared in a scratch directory and compares the settings
 * returned, the file left behind, any copy set aside and the messages shown. The first test covers
 * repairs that can be written, the second a directory that refuses writes. Paths are relative, so
 * each case creates its ScratchDirectory before it touches a file.
 */
#include "app/system_config.h"

#include <gmock/gmock.h>

#include "platform/testing/debug_capture.h"
#include "platform/testing/scripted_message_boxes.h"
#include "tests/support/child_process.h"
#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

using namespace test_support;

constexpr const char* kPath = "SystemConfig.ini";
const std::string kDefaultFile =
    "[System]\nIsWindowed=false\nWindowSizeWidth=1280\nWindowSizeHeight=720\nTurnSensitivity=3\n";

TEST(SystemConfig, RepairsOnlyWhatIsWrongAndKeepsAnUnreadableFile) {
  // Differs from what Load writes itself in line ends, spacing, the comment and the 1 for true; as
  // nothing in it is wrong, it must come back byte for byte.
  const std::string complete =
      "; mine\r\n[System]\r\nIsWindowed = 1\r\nWindowSizeWidth=640\r\nWindowSizeHeight=360\r\n"
      "TurnSensitivity=0.1\r\n";
  // The upper limit for the window: a height of 1080 is kept, while 1921 and 1081 each fall back
  // to the default.
  const platform::Size screen{1920, 1080};
  struct Case {
    const char* name;
    std::optional<std::string> before;
    SystemConfig config;
    std::string after;
    // What the set-aside copy must hold; without a value, no copy may have been made.
    std::optional<std::string> keptAside = std::nullopt;
  };
  const std::string stray = "[System]\nIsWindowed=true\nnonsense\n";
  const std::string twice = "[System]\nIsWindowed=true\nIsWindowed=false\n";
  const std::string garbage = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR";
  // A line that cannot be parsed costs the whole file, a bad value just itself. The first 40 bytes
  // of the complete file end in "Window", which has no equals sign, so everything returns to the
  // defaults; "WindowSizeWidth=6" does parse, so IsWindowed=true survives and the width alone is
  // replaced.
  const Case cases[] = {
      {"missing", std::nullopt, {}, kDefaultFile},
      {"a stray line", stray, {}, kDefaultFile, stray},
      {"a key twice", twice, {}, kDefaultFile, twice},
      {"garbage", garbage, {}, kDefaultFile, garbage},
      {"cut in a key", complete.substr(0, 40), {}, kDefaultFile, complete.substr(0, 40)},
      {"cut in a value",
       "[System]\nIsWindowed=true\nWindowSizeWidth=6",
       {true},
       "[System]\nIsWindowed=true\nWindowSizeWidth=1280\nWindowSizeHeight=720\nTurnSensitivity="
       "3\n"},
      {"complete", complete, {true, 640, 360, 0.1f}, complete},
      {"byte-order mark",
       "\xEF\xBB\xBF" + complete,
       {true, 640, 360, 0.1f},
       "\xEF\xBB\xBF" + complete},
      {"unusable values",
       "[System]\nIsWindowed=TRUE\nWindowSizeWidth=0\nWindowSizeHeight=720x\nTurnSensitivity=\n",
       {},
       kDefaultFile},
      {"too small to show the game",
       "[System]\nIsWindowed=true\nWindowSizeWidth=319\nWindowSizeHeight=179\n",
       {true},
       "[System]\nIsWindowed=true\nWindowSizeWidth=1280\nWindowSizeHeight=720\nTurnSensitivity="
       "3\n"},
      {"the smallest and the largest",
       "[System]\nWindowSizeWidth=320\nWindowSizeHeight=1080\nTurnSensitivity=3\nIsWindowed=0\n",
       {false, 320, 1080},
       "[System]\nWindowSizeWidth=320\nWindowSizeHeight=1080\nTurnSensitivity=3\nIsWindowed=0\n"},
      {"larger than the screen",
       "[System]\nIsWindowed=true\nWindowSizeWidth=1921\nWindowSizeHeight=1081\n",
       {true},
       "[System]\nIsWindowed=true\nWindowSizeWidth=1280\nWindowSizeHeight=720\nTurnSensitivity="
       "3\n"},
      {"keys missing",
       "[Other]\nA=b\n[System]\nMine=1\nIsWindowed=true\n",
       {true},
       "[Other]\nA=b\n[System]\nMine=1\nIsWindowed=true\nWindowSizeWidth=1280\n"
       "WindowSizeHeight=720\nTurnSensitivity=3\n"},
      {"a key above the sections named like one", "System=1\n", {}, kDefaultFile},
  };
  const platform::testing::DebugCapture quiet;
  const platform::testing::ScriptedMessageBoxes boxes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory directory;
    if (c.before) WriteFile(kPath, *c.before);
    // Occupies the first name for a set-aside file, so that Load has to move on to the next one
    // instead of overwriting it.
    WriteFile("SystemConfig.ini.bad", "an older one");
    EXPECT_EQ(SystemConfig::Load(kPath, screen), c.config);
    EXPECT_EQ(FileContents(kPath), c.after);
    EXPECT_EQ(FileContents("SystemConfig.ini.bad2"), c.keptAside.value_or("<missing>"));
    EXPECT_EQ(FileContents("SystemConfig.ini.bad"), "an older one");
  }
  // Every repair was written: the player has nothing to be told.
  EXPECT_THAT(boxes.Texts(), ::testing::ElementsAre());
}

TEST(SystemConfig, AReadOnlyDirectoryStillGivesTheSettingsLosesNothingAndSaysSoOnce) {
  const platform::testing::DebugCapture quiet;
  struct Case {
    std::optional<std::string> file;
    SystemConfig expected;
    /// The box, if any.
    std::vector<std::string> told;
  };
  const std::string folder = "書き込みが許可されていません。\n";
  const Case cases[] = {
      {"[System]\nIsWindowed=true\nWindowSizeWidth=1280\nWindowSizeHeight=720\n"
       "TurnSensitivity=3\n",
       {true},
       {}},
      {"[System]\nIsWindowed=true\n?\n",
       {},
       {" を読み込めず、別の名前で残すこともできませんでした。\n" + folder +
        "ファイルはそのままにして、今回は標準の設定で起動します。"}},
      {"[System]\nIsWindowed=true\n",
       {true},
       {" を書き込めませんでした。\n" + folder + "設定は保存されず、今回だけ使われます。"}},
      {std::nullopt,
       {},
       {" を書き込めませんでした。\n" + folder + "設定は保存されず、今回だけ使われます。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("no file"));
    const ScratchDirectory directory;
    if (c.file) WriteFile(kPath, *c.file);
    // The directory can still be read but takes no new, renamed or removed entries. This has to
    // follow WriteFile, which creates the file in it.
    std::filesystem::permissions(".", std::filesystem::perms{0555});
    std::vector<std::string> told;
    // The expected box starts with the full path, which differs from one scratch directory to the
    // next and so cannot stand in the table.
    for (const std::string& text : c.told) {
      told.push_back((std::filesystem::current_path() / kPath).string() + text);
    }
    // Root ignores permission bits, so the load has to run without root's rights. The outcome is
    // folded into one bool, and the boxes are created inside so that they catch this load's
    // messages.
    EXPECT_TRUE(HoldsWithoutRoot([&] {
      const platform::testing::ScriptedMessageBoxes boxes;
      const bool right = SystemConfig::Load(kPath) == c.expected && boxes.Texts() == told;
      // The test for an empty list comes first, since a case that shows no box has no element 0.
      return right && (boxes.shown.empty() || boxes.shown[0].owner == nullptr);
    }));
    EXPECT_EQ(FileContents(kPath), c.file.value_or("<missing>"));
  }
}

}  // namespace
}  // namespace ostrel_game
