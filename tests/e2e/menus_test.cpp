#include <gtest/gtest.h>

#include <csignal>

#include "engine/input/key_config.h"
#include "frontend/save/save_codec.h"
#include "tests/e2e/desktop.h"

namespace e2e {
namespace {

using namespace test_support;
using platform::Rect;
using Progress = ostrel_game::UserData::OstrelParameters;

constexpr platform::Color kChosenLetters = 0xFFFF9696;
/// Of the title, where neither the logo nor a cloud ever comes.
constexpr Rect kBelowTheClouds{0, 660, 400, 720};
constexpr platform::Color kInk = 0xFF000000;
/// The lamp-lit background of a portrait that a player points at.
constexpr platform::Color kLitPortrait = 0xFFFFEEB8;
/// The top of the main menu's room, which only its preparation screen shows.
constexpr Rect kBeam{0, 0, 1280, 44};
/// Where the preparation screen's help goes on when it takes two lines.
constexpr Rect kHelpsSecondLine{150, 585, 480, 630};
/// The gold band at the top of player 1's hit-point post, which only a stage in play shows.
constexpr Rect kGaugeBand{40, 327, 82, 333};
constexpr platform::Vec2 kGaugeBandInPicture{35, 12};
/// The picture of the chosen scenario, and the width of each in "Thumbnail.png".
constexpr Rect kThumbnail{700, 50, 1219, 407};
constexpr float kThumbnailWidth = 519;

/// The game in a window that fills a screen of the picture's own size, played by keyboard.
class MenusTest : public ::testing::Test {
 protected:
  MenusTest() { ostrel_game::CreateDefaultKeyConfig(); }

  /// Whether some pixel of `area` comes to look like `color`.
  bool ComesToHave(const Rect& area, platform::Color color, int tolerance = 16) const {
    return desktop.ComesToShow(area, Look::Colour(color).Within(tolerance).Somewhere());
  }
  /// Whether no pixel of `area` comes to look like `color`.
  bool ComesToLack(const Rect& area, platform::Color color, int tolerance = 16) const {
    return desktop.ComesToShow(area, Look::Colour(color).Within(tolerance).Nowhere());
  }
  /// Whether `area` of the screen comes to show the same part of a picture of the packs.
  bool ComesToShow(const Rect& area, const std::string& path) const {
    return ComesToShow(area, path, {static_cast<float>(area.left), static_cast<float>(area.top)});
  }
  /// Whether `area` comes to show the part of a picture of the packs from `origin` on.
  bool ComesToShow(const Rect& area, const std::string& path, platform::Vec2 origin) const {
    return desktop.ComesToShow(area, Look::PackPicture(path, origin).Every(4).OnAtLeast(0.9));
  }
  /// Holds the special-attack button, which hurries a prologue and reads a conversation through,
  /// until the stage is in play.
  bool PlaysTheStage() const {
    desktop.Press("mouse", "3");
    const bool playing =
        ComesToShow(kGaugeBand, "data/texture/hpgauge_frame.png", kGaugeBandInPicture);
    desktop.Release("mouse", "3");
    return playing;
  }
  /// The label of the menu item whose letters are centred on row `y`.
  static Rect Label(int y) { return {482, y - 30, 802, y + 30}; }
  /// Where the third letter of the chosen item's label comes once it bobs, which it does only
  /// when the menu is in place and takes keys.
  static Rect Bobbing(int y) { return {610, y + 22, 674, y + 28}; }

  Desktop desktop{{1280, 720}};
};

TEST_F(MenusTest, ExitLeavesTheTitleWithoutWritingASave) {
  Process game({KESTAVAR_GAME}, "game.out");
  ASSERT_TRUE(ComesToShow(kBelowTheClouds, "data/texture/TitleBack.png"));
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToHave(Bobbing(380), kChosenLetters)) << "new game, as there is no save";
  desktop.Tap("Down");
  ASSERT_TRUE(ComesToHave(Label(660), kChosenLetters)) << "continue is passed over";
  desktop.Tap("Return");
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(FileContents("save.dat"), "<missing>");
}

TEST_F(MenusTest, ContinueLeadsToTheMainMenuWhereTheChoicesAreSaved) {
  // "AssaultRifle00" and "ShotGun00" of the tuning file.
  Progress progress{.scenarioOpen = {true, true, true}};
  progress.weaponObtained[0][0] = true;
  progress.weaponObtained[1][0] = true;
  WriteFile("save.dat", ostrel_game::EncodeSave(progress));

  Process game({KESTAVAR_GAME}, "game.out");
  ASSERT_TRUE(ComesToShow(kBelowTheClouds, "data/texture/TitleBack.png"));
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToHave(Bobbing(520), kChosenLetters)) << "continue, as there is a save";
  desktop.Tap("Return");
  // The answers fade in, and can be taken once they are whole.
  ASSERT_TRUE(ComesToHave({482, 450, 866, 510}, kChosenLetters, 2)) << "one player";
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToShow(kBeam, "data/texture/mainmenu.png"));

  // Yuko for player 1; the partner of a one-player game gives way.
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToShow({450, 30, 520, 78}, "data/texture/charcter_select_back.png"));
  desktop.Tap("Right");
  ASSERT_TRUE(ComesToHave({560, 340, 690, 350}, kLitPortrait, 24));
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToShow(kBeam, "data/texture/mainmenu.png"));
  // Then the shotgun, the next kind of which the players have a weapon.
  desktop.Tap("Right");
  ASSERT_TRUE(ComesToLack(kHelpsSecondLine, kInk, 60)) << "the weapon panel's help is one line";
  desktop.Tap("Return");
  // Player 2's half of the weapon select is closed in a one-player game.
  ASSERT_TRUE(ComesToShow({720, 330, 1190, 340}, "data/texture/weaponMenu_NoEntry.png"));
  desktop.Tap("Right");
  ASSERT_TRUE(ComesToLack({450, 25, 515, 65}, kInk, 60)) << "a shorter name than the rifle's";
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToShow(kBeam, "data/texture/mainmenu.png"));

  const auto window = desktop.FindWindow("Kestavar");
  ASSERT_TRUE(window);
  desktop.Close(*window);
  ASSERT_TRUE(desktop.Answer("？", "Return"));
  EXPECT_EQ(game.Wait(), 0);
  Progress saved;
  ASSERT_TRUE(ostrel_game::DecodeSave(FileContents("save.dat"), saved));
  EXPECT_EQ(saved.playerCharacter[0], ostrel_game::CharacterKind::Yuko);
  EXPECT_EQ(saved.playerCharacter[1], ostrel_game::CharacterKind::Kappa);
  EXPECT_EQ(saved.playerWeaponKind[0], ostrel_game::WeaponKind::ShotGun);
  EXPECT_EQ(saved.playerWeaponNumber[0], 0);
}

TEST_F(MenusTest, TheScenarioSelectStartsAnOpenScenarioAndStopsBeforeALockedOne) {
  WriteFile("save.dat", ostrel_game::EncodeSave({.scenarioOpen = {true, true}}));
  Process game({KESTAVAR_GAME}, "game.out");
  ASSERT_TRUE(ComesToShow(kBelowTheClouds, "data/texture/TitleBack.png"));
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToHave(Bobbing(520), kChosenLetters)) << "continue";
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToHave({482, 450, 866, 510}, kChosenLetters, 2)) << "one player";
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToShow(kBeam, "data/texture/mainmenu.png"));
  desktop.Tap("Right");
  desktop.Tap("Right");
  desktop.Tap("Return");
  ASSERT_TRUE(ComesToShow(kThumbnail, "data/texture/Thumbnail.png", {0, 0}));
  // The third scenario is locked: the cursor stays on the second.
  desktop.Tap("Down");
  desktop.Tap("Down");
  ASSERT_TRUE(ComesToShow(kThumbnail, "data/texture/Thumbnail.png", {kThumbnailWidth, 0}));
  desktop.Tap("Return");
  desktop.Tap("Return");
  EXPECT_TRUE(PlaysTheStage()) << FileContents("game.out");
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
}  // namespace e2e
