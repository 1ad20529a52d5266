/*
 * Plays the built game as a separate process on a private screen and judges it by its windows,
 * console output, exit status and the save file it leaves. Each test makes its Desktop first,
 * because the files it then lays out belong in that scratch directory, and starts the game only
 * when they are in place. Boxes are answered in the order in which the game shows them. An orderly
 * end, even one by a signal, must give status 0, and a failure told in a box must give 1.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "engine/input/key_config.h"
#include "engine/pack_files.h"
#include "frontend/save/save_codec.h"
#include "tests/e2e/desktop.h"
#include "tests/support/wait_until.h"

namespace e2e {
namespace {

using namespace test_support;
using platform::Rect;

/// Whether `area` of the screen comes to show a 1280 by 720 picture of the packs, scaled to fit.
bool ComesToShow(const Desktop& desktop, const Rect& area, const std::string& path) {
  // Picture pixels for each screen pixel: 1 for an area 1280 wide, 2 for one 640 wide. The step
  // used below, 32 or 16 pixels, looks at 40 columns either way.
  const float scale = 1280.0F / static_cast<float>(area.Width());
  // Outlines differ when scaled, and the title's logo covers some of its backdrop.
  return desktop.ComesToShow(
      area, Look::PackPicture(path, {}, scale).Every(area.Width() / 40).OnAtLeast(0.75));
}

// Starts with neither a key configuration nor a save. Quitting is asked for twice: the refusal
// must leave the game running and write nothing, and only the consent may create the save.
TEST(Game, AFirstRunFromStartToSave) {
  const Desktop desktop({1280, 1024});
  // As on a bare system, where the boxes would lose their Japanese.
  Process game({"env", "LC_ALL=C", KESTAVAR_GAME}, "game.out");
  const auto notice = desktop.WaitForWindow("");
  ASSERT_TRUE(notice) << "the notice about the new key configuration";
  EXPECT_GT(notice->area.Width(), 250) << "too narrow to hold its text";
  ASSERT_TRUE(desktop.Answer("", "Return"));

  const auto window = desktop.WaitForWindow("Kestavar");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->area, (Rect{0, 0, 1280, 1024}));
  // The screen is taller than 16:9, so the picture is centred: (1024 - 720) / 2 = 152 rows of
  // black above it and as many below.
  const Rect letterbox{0, 152, 1280, 872};
  ASSERT_TRUE(ComesToShow(desktop, letterbox, "data/texture/beforetitle.png"));
  const Look black = Look::Colour(0xFF000000).Within(0);
  for (const Rect bar : {Rect{0, 0, 1280, 152}, Rect{0, 872, 1280, 1024}}) {
    EXPECT_TRUE(black.Matches(desktop.Screenshot(bar))) << bar.top;
  }
  // The first and last rows of the picture. Neither may be black here, so together with the check
  // of the bars this fixes the border to the exact row.
  for (const int y : {152, 871}) {
    EXPECT_TRUE(black.Nowhere().Matches(desktop.Screenshot({640, y, 641, y + 1}))) << y;
  }

  desktop.Close(*window);
  // Escape declines to quit, so the title has to follow.
  ASSERT_TRUE(desktop.Answer("？", "Escape"));
  ASSERT_TRUE(ComesToShow(desktop, letterbox, "data/texture/TitleBack.png"));
  EXPECT_EQ(FileContents("save.dat"), "<missing>");

  desktop.Close(*window);
  ASSERT_TRUE(desktop.Answer("？", "Return"));
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(FileContents("save.dat"), ostrel_game::EncodeSave({}));
}

TEST(Game, RunsInAWindowWithSoundAndASignalKeepsTheProgress) {
  const Desktop desktop({1280, 720});
  const std::string progress = ostrel_game::EncodeSave({.maxHitPoint = 1290});
  // The extra bytes vanish only if the file is written anew, so the comparison at the end shows
  // both that the progress was read and that the signal had it saved.
  WriteFile("save.dat", progress + "trailing bytes show whether it was written again");
  WriteFile("SystemConfig.ini",
            "[System]\nIsWindowed=true\nWindowSizeWidth=640\nWindowSizeHeight=360\n");
  // With the key configuration in place, no notice stands in the way of the first picture.
  ostrel_game::CreateDefaultKeyConfig();
  Process game({"env", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=speaker.raw", KESTAVAR_GAME},
               "game.out");

  // Half the screen's size in its middle: (1280 - 640) / 2 = 320 and (720 - 360) / 2 = 180.
  const Rect centred{320, 180, 960, 540};
  ASSERT_TRUE(ComesToShow(desktop, centred, "data/texture/beforetitle.png"));
  EXPECT_EQ(desktop.FindWindow("Kestavar").value().area, centred);
  // SDL's disk driver writes the sound to this file instead of playing it. Silence is written as
  // zeros, so the first other byte proves that something is heard.
  EXPECT_TRUE(WaitUntil([] {
    return FileContents("speaker.raw").find_first_not_of('\0') != std::string::npos;
  })) << "the doors should be heard";
  game.Signal(SIGINT);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(FileContents("save.dat"), progress);
}

TEST(Game, ASignalDoesNotWaitForMessageBoxesToBeAnswered) {
  const Desktop desktop({1280, 720});
  WriteFile("keyConfig.ini", "; a box for each of the missing keys\n");
  Process game({KESTAVAR_GAME}, "game.out");
  // The box must be up before the signal goes out, and it is left unanswered on purpose.
  ASSERT_TRUE(desktop.WaitForWindow(""));
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(FileContents("save.dat"), ostrel_game::EncodeSave({}));
}

/// The game, with what it writes to stderr going to `output` too.
Process StartGame(const std::string& output, std::vector<std::string> before = {}) {
  // `exec` turns the shell into the game, so signals and the exit status are the game's own. The
  // path arrives as `$0` and needs no quoting inside the script. Whatever is in `before` comes
  // first and runs all the rest.
  before.insert(before.end(), {"sh", "-c", "exec \"$0\" 2>&1", KESTAVAR_GAME});
  return Process(before, output);
}

TEST(Game, DamagedDataStopsTheGameWithAMessageThatNamesThePack) {
  const Desktop desktop({1280, 720});
  ostrel_game::CreateDefaultKeyConfig();
  const std::string folder = "（探した場所: " + std::filesystem::current_path().string() + "）";
  const std::string data2 = FileContents("data2.dat");
  struct Case {
    const char* pack;
    // Without a value the pack is absent altogether, which is a different case from an empty file.
    std::optional<std::string> bytes;
    std::string told;
  };
  const Case cases[] = {
      {"data.dat", FileContents("data.dat").substr(0, 100'000), "data.dat が壊れています。"},
      {"data.dat", std::nullopt, "data.dat が見つかりません。" + folder},
      {"data2.dat", tools::BuildPack({{"data2/parameters.ini", "[Kappa\n"}}), "の 1 行目に誤り"},
      {"data2.dat", "", "data2.dat が壊れています。" + folder},
      // The tuning file comes first and stays whole; the title's logo is cut off.
      {"data2.dat", data2.substr(0, data2.size() / 2), "data2.dat が壊れています。" + folder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    // The packs here are links into the build, so the link is moved aside: writing through it
    // would damage the build's own pack.
    std::filesystem::rename(c.pack, "intact");
    if (c.bytes) WriteFile(c.pack, *c.bytes);
    Process game = StartGame("game.out");
    ASSERT_TRUE(desktop.Answer("", "Return")) << FileContents("game.out");
    // The game has to be gone before its pack is swapped back for the next case.
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(FileContents("game.out"), ::testing::HasSubstr(c.told)) << "on stderr too";
    // Does nothing in the case without a pack, as removing a missing file is no error.
    std::filesystem::remove(c.pack);
    std::filesystem::rename("intact", c.pack);
  }
  EXPECT_EQ(FileContents("save.dat"), "<missing>");
}

TEST(Game, ASaveThatFailsAtQuittingIsShownAndTheGameExitsWithOne) {
  const Desktop desktop({1280, 720});
  ostrel_game::CreateDefaultKeyConfig();
  WriteFile("SystemConfig.ini",
            "[System]\nIsWindowed=false\nWindowSizeWidth=1280\nWindowSizeHeight=720\n"
            "TurnSensitivity=3\n");
  const std::string progress = ostrel_game::EncodeSave({.maxHitPoint = 1290});
  WriteFile("save.dat", progress);
  std::filesystem::permissions("save.dat", std::filesystem::perms{0444});
  // Root may write anything, so the game runs without the rights to ignore a file's mode. It stays
  // root, who can follow the links into a build that nobody else may enter.
  std::vector<std::string> player;
  // Taking both capabilities out of the bounding set keeps the following exec from handing them
  // back to root, so the mode 0444 holds for the game too.
  if (geteuid() == 0) player = {"setpriv", "--bounding-set=-dac_override,-dac_read_search"};
  Process game = StartGame("game.out", player);
  const auto window = desktop.WaitForWindow("Kestavar");
  ASSERT_TRUE(window);
  desktop.Close(*window);
  ASSERT_TRUE(desktop.Answer("？", "Return"));
  // This box comes only after the consent to quit, when the save has been tried.
  ASSERT_TRUE(desktop.Answer("", "Return")) << "the box that tells of the failure";
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(
      FileContents("game.out"),
      ::testing::HasSubstr("/save.dat に保存できませんでした。\n書き込みが許可されていません。"));
  // The failed attempt must leave the earlier progress whole.
  EXPECT_EQ(FileContents("save.dat"), progress);
}

}  // namespace
}  // namespace e2e
