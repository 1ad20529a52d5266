#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_pack_loader.h"
#include "engine/input/key_config.h"
#include "tests/e2e/desktop.h"

// What the player is told, and what the console shows, when the game is played as it comes and
// when its packs are damaged.
namespace e2e {
namespace {

using namespace test_support;
using platform::Rect;
using platform::Vec2;
using ::testing::HasSubstr;
using ::testing::Not;

/// Of the title, where neither the logo nor a cloud ever comes.
constexpr Rect kTitleFoot{0, 660, 400, 720};
/// The title's menu item chosen, and the one player of its panel.
constexpr platform::Color kChosenLetters = 0xFFFF9696;
constexpr Rect kNewGameLetters{610, 402, 674, 408};
constexpr Rect kOnePlayerLetters{482, 450, 866, 510};
/// The foot of the difficulty window, below its names.
constexpr Rect kDifficultyFoot{460, 510, 820, 555};
/// The seal at the head of stage 1's prologue, while the text stands still.
constexpr Rect kPrologueSeal{1093, 60, 1153, 120};
/// The lower edge of the conversation window.
constexpr Rect kConversationEdge{240, 677, 1040, 697};
/// The gold band at the top of player 1's hit-point post, clear once the conversation is over.
constexpr Rect kGaugeBand{40, 327, 82, 333};

/// The game, with what it writes to stderr going to `output` as well.
Process StartGame(const std::string& output) {
  return Process({"sh", "-c", "exec \"$0\" 2>&1", KESTAVAR_GAME}, output);
}

class FailuresToldTest : public ::testing::Test {
 protected:
  bool ComesToShow(const Rect& area, const std::string& path, Vec2 origin) const {
    return desktop.ComesToShow(area,
                               Look::PackPicture(path, origin).Within(8).Every(2).OnAtLeast(0.9));
  }
  bool TitleShows() const {
    return ComesToShow(kTitleFoot, "data/texture/TitleBack.png", {0, 660});
  }
  /// From the title's first picture to a new game for one player at ふつう.
  void ChooseNewGame() const {
    ASSERT_TRUE(TitleShows());
    const Look chosen = Look::Colour(kChosenLetters).Somewhere();
    desktop.Tap("Return");
    ASSERT_TRUE(desktop.ComesToShow(kNewGameLetters, chosen.Within(16)));
    desktop.Tap("Return");
    // Only once the panel stands still are its letters of exactly this colour.
    ASSERT_TRUE(desktop.ComesToShow(kOnePlayerLetters, chosen.Within(2)));
    desktop.Tap("Return");
    ASSERT_TRUE(ComesToShow(kDifficultyFoot, "data/texture/SelectDifficultyWindow.png", {60, 400}))
        << FileContents("game.out");
    desktop.Tap("Return");
  }
  /// Through the prologue, hurried on, and the first conversation, until the field is in play.
  void PlayIntoStage1() const {
    ASSERT_TRUE(ComesToShow(kPrologueSeal, "data/texture/prolog_text.png", {4660, 60}))
        << FileContents("game.out");
    desktop.Press("mouse", "3");
    const bool conversation = ComesToShow(kConversationEdge, "data/texture/window.png", {100, 257});
    desktop.Release("mouse", "3");
    ASSERT_TRUE(conversation);
    ASSERT_TRUE(desktop.ComesToShow(kGaugeBand,
                                    Look::PackPicture("data/texture/hpgauge_frame.png", {35, 12})
                                        .Within(8)
                                        .Every(2)
                                        .OnAtLeast(0.9),
                                    [&] { desktop.Tap("Return"); }));
  }
  /// Fires for a while and reloads, long after the conversation's last fade has freed the world.
  void Fight() const {
    desktop.Hold("mouse", "1", 2.0);
    desktop.Tap("r");
  }
  /// Pauses and takes the pause menu's item `downs` below "resume".
  void ChooseFromPause(int downs) const {
    desktop.Tap("Escape");
    for (int i = 0; i < downs; ++i) desktop.Tap("Down");
    desktop.Tap("Return");
  }
  /// A damaged copy of a pack in place of the game's own, which stays untouched.
  static void Replace(const std::string& pack, const std::string& bytes) {
    std::filesystem::remove(pack);
    WriteFile(pack, bytes);
  }

  Desktop desktop{{1280, 720}};
};

TEST_F(FailuresToldTest, ANormalGameWritesOnlyTheFirstStartsNoticeToTheConsole) {
  Process game = StartGame("game.out");
  // The first start tells of the key file it creates, in a box that goes to stderr too.
  ASSERT_TRUE(desktop.Answer("", "Return"));
  ChooseNewGame();
  PlayIntoStage1();
  Fight();
  ChooseFromPause(1);  // Retry, which begins with the prologue again.
  PlayIntoStage1();
  Fight();
  ChooseFromPause(2);  // Quit, to the title.
  ASSERT_TRUE(TitleShows());
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(FileContents("game.out"),
            "KeyConfig.ini を読み込めませんでした。\n新しくKeyConfig.iniを作成します\n");
}

TEST_F(FailuresToldTest, ADamagedPictureOfStage1EndsANewGameWithABoxNamingItAndItsPack) {
  ostrel_game::CreateDefaultKeyConfig();
  constexpr const char* kPicture = "data/texture/effect_explosion2.png";
  varnellibrary::LoadedFile picture;
  ASSERT_EQ(varnellibrary::FilePackLoader("data.dat").Load(kPicture, picture), S_OK);
  std::string pack = FileContents("data.dat");
  const std::size_t at = pack.find(picture.Bytes());
  ASSERT_NE(at, std::string::npos);
  pack[at + 17] = static_cast<char>(~pack[at + 17]);  // In the picture's header.
  Replace("data.dat", pack);

  Process game = StartGame("game.out");
  ChooseNewGame();
  ASSERT_TRUE(desktop.Answer("", "Return")) << FileContents("game.out");
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(FileContents("game.out"),
              HasSubstr("初期化に失敗しました。\n" + std::string(kPicture) +
                        "（data.dat）は壊れていて画像として読めません。\n"));
}

TEST_F(FailuresToldTest, AChangedByteInAPacksIndexIsToldAsDamageWithoutAdviceAboutTheFolder) {
  ostrel_game::CreateDefaultKeyConfig();
  std::string pack = FileContents("data2.dat");
  std::u16string name = u"data2/parameters.ini";
  const std::string units(reinterpret_cast<const char*>(name.data()), 2 * name.size());
  const std::size_t record = pack.find(units);
  ASSERT_NE(record, std::string::npos);
  pack[record + 2 * 6] = static_cast<char>(~pack[record + 2 * 6]);  // The "p" of "parameters".
  Replace("data2.dat", pack);

  Process game = StartGame("game.out");
  ASSERT_TRUE(desktop.Answer("", "Return"));
  EXPECT_EQ(game.Wait(), 1);
  const std::string told = FileContents("game.out");
  EXPECT_THAT(told, HasSubstr("data2/parameters.ini が data.dat にも data2.dat にもありません。"));
  EXPECT_THAT(told, HasSubstr("\ndata2.dat が壊れています。（探した場所: " +
                              std::filesystem::current_path().string() + "）"));
  EXPECT_THAT(told, Not(HasSubstr("フォルダで起動")));
}

}  // namespace
}  // namespace e2e
