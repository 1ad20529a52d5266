/*
 * Draws whole frames of a test stage and checks the recorded sprites and texts of the hit-point
 * gauges, the reload bars and the weapon panels. Begin starts a stage, hits and key presses change
 * its state, and Drawn returns what one frame put on the screen, which OfPicture narrows to one
 * texture. Drawing also moves the red bar on by a step, so the number of frames drawn between two
 * checks matters. The later tests turn each written letter into a screen box and check that it
 * keeps to its board or tag.
 */
#include <gmock/gmock.h>

#include "actors/characters/shared_max_hit_point.h"
#include "actors/weapons/weapon_base.h"
#include "actors/weapons/weapon_catalogue.h"
#include "stage/hud/hp_gauge.h"
#include "stage/hud/reload_gauge.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/drawn_text.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Rect;
using platform::testing::DrawnSprite;

class HudTest : public StageTest {
 protected:
  std::vector<DrawnSprite> OfPicture(const DrawnSprites& sprites, const std::string& name) {
    return Of(sprites, "data/texture/" + name + ".png");
  }
  /// The first row of each bar that is drawn, red bar first.
  std::pair<int, int> BarTops() {
    // Both bars come from the same frame. Each call draws one, so calling this twice moves the red
    // bar twice.
    const auto sprites = Drawn();
    const auto red = OfPicture(sprites, "hpgauge_redbar");
    const auto bar = OfPicture(sprites, "hpgauge_bar");
    EXPECT_EQ(red.size(), 1u);
    EXPECT_EQ(bar.size(), 1u);
    // The size checks above do not stop the test, so this keeps the lines below from indexing an
    // empty list; no real bar starts at row -1.
    if (red.empty() || bar.empty()) return {-1, -1};
    return {red[0].source.top, bar[0].source.top};
  }
};

TEST_F(HudTest, TheRedBarFollowsFallingHitPointsByQuartersAndSnapsWhenClose) {
  TestStage& stage = Begin();
  Player(0).HitByEnemyAttack(400);
  struct Step {
    float lag;
    int redTop;
  };
  // 1 → 0.9 → 0.825 → ... the gap shrinks by a quarter a frame until within 0.01.
  for (const auto [lag, redTop] : {Step{0.9f, 28}, Step{0.825f, 49}, Step{0.76875f, 64}}) {
    // The ratio is read after BarTops because that call draws the frame that changes it. A bar's
    // top row is 280 * (1 - ratio), cut to a whole number: 0.825 gives 49, 0.76875 gives 64.75 and
    // so 64, and the 600 hit points left give 112.
    EXPECT_EQ(BarTops(), std::pair(redTop, 112));
    EXPECT_NEAR(stage.Gauge(0).LagRatio(), lag, 1e-5);
  }
  // The gap is 0.16875 here and falls below 0.01 after ten more frames, so twenty are enough for
  // the snap to exactly 0.6.
  for (int i = 0; i < 20; ++i) Drawn();
  EXPECT_FLOAT_EQ(stage.Gauge(0).LagRatio(), 0.6f);
  EXPECT_EQ(BarTops(), std::pair(112, 112));
}

TEST_F(HudTest, HealingDoesNotRaiseTheRedBar) {
  TestStage& stage = Begin();
  Player(0).HitByEnemyAttack(500);
  for (int i = 0; i < 30; ++i) Drawn();
  ASSERT_FLOAT_EQ(stage.Gauge(0).LagRatio(), 0.5f);
  // Back to full, then hit again to 0.7: the red bar stays at 0.5, under the hit points.
  ASSERT_EQ(Player(0).Restart(), S_OK);
  // No frame is drawn between the restart and this hit, so the gauge goes straight from 0.5 to
  // 0.7. The tops are 280 * 0.5 = 140 for the red bar and 280 * 0.3 = 84 for the other.
  Player(0).HitByEnemyAttack(300);
  EXPECT_EQ(BarTops(), std::pair(140, 84));
  EXPECT_FLOAT_EQ(stage.Gauge(0).LagRatio(), 0.5f);
}

TEST_F(HudTest, TheGaugeStandsAtItsPlaceWithTheFaceAndTheNumbers) {
  Begin({.twoPlayers = true});
  Player(1).HitByEnemyAttack(250);
  const auto sprites = Drawn();
  const auto frames = OfPicture(sprites, "hpgauge_frame");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].Place(0, 0), (platform::Vec3{5, 315, 0.03f}));
  EXPECT_EQ(frames[1].Place(0, 0), (platform::Vec3{635, 315, 0.03f}));
  const auto bars = OfPicture(sprites, "hpgauge_bar");
  ASSERT_EQ(bars.size(), 2u);
  // 750 of 1000: the bar from row 70 of 280, placed as far down.
  EXPECT_EQ(bars[1].source, (Rect{0, 70, 20, 280}));
  // The bar hangs 46 right of and 22 below the frame's corner. The 70 rows cut from its top are
  // added to y, so the lower end stays put while the bar empties from above.
  EXPECT_EQ(bars[1].Place(0, 0), (platform::Vec3{635 + 46, 315 + 22 + 70, 0.03f}));
  const auto red = OfPicture(sprites, "hpgauge_redbar");
  ASSERT_EQ(red.size(), 2u);
  EXPECT_EQ(red[1].color, platform::ColorArgb(255, 255, 20, 80));
  const auto faces = OfPicture(sprites, "face_azuki");
  // Only one of the two gauges shows this face, and its place below ties it to the second gauge.
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0].Place(0, 0), (platform::Vec3{635 + 44, 315 + 307, 0.03f}));
}

constexpr platform::Color kHudText = platform::ColorArgb(255, 240, 240, 240);

TEST_F(HudTest, EachGaugeWritesItsHitPointsAndTheSharedMaximumBelowThem) {
  Begin({.twoPlayers = true});
  // The two players lose different amounts, so numbers written at the wrong gauge would be
  // noticed.
  Player(0).HitByEnemyAttack(1);
  Player(1).HitByEnemyAttack(250);
  const auto sprites = Drawn();
  const platform::FontDesc gauge{20, 900, "MS Gothic"};
  const auto depth = platform::MatrixTranslation(0, 0, 0.03f);
  // The numbers start 80 right of and 250 below each gauge's corner, the maximum a line lower.
  const ExpectedText texts[] = {
      {"999", {85, 565, 285, 665}, platform::DT_LEFT, kHudText, depth},
      {" /1000", {85, 585, 285, 665}, platform::DT_LEFT, kHudText, depth},
      {"750", {715, 565, 915, 665}, platform::DT_LEFT, kHudText, depth},
      {" /1000", {715, 585, 915, 665}, platform::DT_LEFT, kHudText, depth},
  };
  // MissingText gives an empty string when the text was drawn as described, and otherwise a
  // message that the failure shows.
  for (const ExpectedText& text : texts) EXPECT_EQ(MissingText(*this, sprites, gauge, text), "");
}

TEST_F(HudTest, EachPanelWritesTheWeaponsAndTheSpecialAttacksCountsAtTheBottomRight) {
  for (const bool twoPlayers : {false, true}) {
    SCOPED_TRACE(twoPlayers);
    Begin({.twoPlayers = twoPlayers});
    // Firing takes the ammo below its maximum, so a panel that wrote the maximum twice would fail.
    Hold(LogicalKey::Shot, 0, true);
    Frames(10);
    Hold(LogicalKey::Shot, 0, false);
    const auto sprites = Drawn();
    const platform::FontDesc panel{25, 400, "MS Gothic"};
    const auto depth = platform::MatrixTranslation(0, 0, 0.03f);
    constexpr std::uint32_t kRightBottom = platform::DT_RIGHT | platform::DT_BOTTOM;
    for (int p = 0; p < (twoPlayers ? 2 : 1); ++p) {
      SCOPED_TRACE(p);
      const CharacterBase& character = Player(p);
      const WeaponBase& weapon = *character.Weapon();
      // The right edge of the player's view: the divider at 640 for player 1 of two, the screen's
      // edge otherwise. The text ends 25 pixels before it, at 615 or 1255.
      const int right = twoPlayers && p == 0 ? 640 : 1280;
      const std::string ammo = weapon.Name() + " " + std::to_string(weapon.Ammo()) + "/" +
                               std::to_string(weapon.AmmoMax());
      const std::string stock = character.MortalAttackName() + " " +
                                std::to_string(character.MortalAttackStock()) + "/" +
                                std::to_string(character.MortalAttackStockMax());
      EXPECT_EQ(MissingText(*this, sprites, panel,
                            {ammo, {0, 0, right - 25, 695}, kRightBottom, kHudText, depth, true}),
                "");
      EXPECT_EQ(MissingText(*this, sprites, panel,
                            {stock, {0, 0, right - 25, 635}, kRightBottom, kHudText, depth, true}),
                "");
    }
    if (!twoPlayers) {
      EXPECT_LT(Player(0).Weapon()->Ammo(), Player(0).Weapon()->AmmoMax()) << "a shot was fired";
    }
  }
}

TEST_F(HudTest, AMaximumOfNothingLeavesTheBarsEmptyRatherThanUndefined) {
  Begin().SharedMax().value = 0;
  // Dividing by the zero maximum would give no usable ratio; the result has to be a plain 0.
  EXPECT_EQ(HitPointRatio(Player(0)), 0);
  // The white bar is empty at once, at row 280. The red one starts from 1 and closes a quarter of
  // the gap in this frame: 0.75 gives 280 * 0.25 = 70.
  EXPECT_EQ(BarTops(), std::pair(70, 280));
  for (int i = 0; i < 30; ++i) Drawn();
  EXPECT_EQ(BarTops(), std::pair(280, 280));
}

TEST(ReloadBars, FillByTheFrameWithoutDividingByNothing) {
  struct Case {
    std::int32_t counter;
    std::int32_t total;
    int reload;
    int recharge;
  };
  // The full width is 128, and each bar is cut to whole pixels on its own, so the two need not add
  // up to 128: 59 of 60 gives 125.87 and so 125, while the 1 left gives 2.13 and so 2. Counters
  // outside 0 to total are held to that range, and a total of zero or less gives a full bar in
  // both.
  for (const auto& [counter, total, reload, recharge] : {
           Case{0, 60, 0, 128},
           Case{15, 60, 32, 96},
           Case{59, 60, 125, 2},
           Case{60, 60, 128, 0},
           Case{90, 60, 128, 0},
           Case{-5, 60, 0, 128},
           Case{3, 0, 128, 128},
           Case{3, -1, 128, 128},
       }) {
    SCOPED_TRACE(testing::Message() << counter << "/" << total);
    EXPECT_EQ(ReloadBarWidth(counter, total), reload);
    EXPECT_EQ(RechargeBarWidth(counter, total), recharge);
  }
}

TEST_F(HudTest, TheReloadBarsShowUnderTheCharacterOnlyWhileTheyFill) {
  Begin();
  EXPECT_TRUE(OfPicture(Drawn(), "reload").empty());
  Hold(LogicalKey::Shot, 0, true);
  Frames(10);
  Hold(LogicalKey::Shot, 0, false);
  Frames(10);
  Tap(LogicalKey::Reload);
  const WeaponBase& weapon = *Player(0).Weapon();
  // The rest of the test compares with the running counter, so it stops here if the reload never
  // began.
  ASSERT_EQ(weapon.State(), WeaponState::Reloading);
  const auto reload = OfPicture(Drawn(), "reload");
  ASSERT_EQ(reload.size(), 2u);
  EXPECT_EQ(reload[0].source,
            (Rect{0, 0, ReloadBarWidth(weapon.Counter(), weapon.ReloadTime()), 10}));
  // Point (64, 5) is the middle of a full bar 128 wide and 10 high. Both parts put it at the same
  // spot, so the filling part grows from the left over a fixed frame.
  EXPECT_EQ(reload[0].Place(64, 5), (platform::Vec3{640, 576 + 32, 0.03f}));
  EXPECT_EQ(reload[1].source, (Rect{0, 10, 128, 48}));
  EXPECT_EQ(reload[1].Place(64, 5), (platform::Vec3{640, 576 + 32, 0.03f}));
}

TEST_F(HudTest, TheRechargeBarShowsAboveTheReloadBarInItsTint) {
  Begin();
  Tap(LogicalKey::Bom);
  // The timer does not start with the key press, so frames run until it does. The limit of 120
  // ends the loop if it never starts, and the check below then fails.
  for (int i = 0; i < 120 && Player(0).MortalAttackRechargeTimer() == 0; ++i) Frame();
  ASSERT_GT(Player(0).MortalAttackRechargeTimer(), 0);
  const auto bars = OfPicture(Drawn(), "reload");
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].color, platform::ColorArgb(255, 198, 114, 255));
  // The recharge width comes from the frames that remain, so this bar has its own function and
  // does not share the reload bar's.
  EXPECT_EQ(bars[0].source.right, RechargeBarWidth(Player(0).MortalAttackRechargeTimer(),
                                                   Player(0).MortalAttackRechargeFrames()));
  EXPECT_EQ(bars[0].Place(64, 5).y, 576 + 32 - 9);
  EXPECT_EQ(bars[1].source, (Rect{0, 10, 128, 48}));
}

TEST_F(HudTest, EachPlayersPanelStandsAtTheBottomRightOfTheirHalf) {
  for (const bool twoPlayers : {false, true}) {
    SCOPED_TRACE(twoPlayers);
    Begin({.twoPlayers = twoPlayers});
    const auto sprites = Drawn();
    const auto weapons = OfPicture(sprites, "weaponinterface_assaultrifle");
    const auto kappa = OfPicture(sprites, "mortalattack_interface_kappa");
    ASSERT_EQ(weapons.size(), twoPlayers ? 2u : 1u);
    // Just one of these in either mode: with two players the second panel carries the other
    // character's picture, checked below.
    ASSERT_EQ(kappa.size(), 1u);
    // The right edge of player 1's view, from which both pictures stand 200 pixels in.
    const float right = twoPlayers ? 640 : 1280;
    EXPECT_EQ(weapons[0].Place(0, 0), (platform::Vec3{right - 200, 720 - 80, 0.03f}));
    EXPECT_EQ(kappa[0].Place(0, 0), (platform::Vec3{right - 200, 720 - 140, 0.03f}));
    if (twoPlayers) {
      const auto yuko = OfPicture(sprites, "mortalattack_interface_azuki");
      ASSERT_EQ(yuko.size(), 1u);
      EXPECT_EQ(weapons[1].Place(0, 0), (platform::Vec3{1280 - 200, 720 - 80, 0.03f}));
      EXPECT_EQ(yuko[0].Place(0, 0), (platform::Vec3{1280 - 200, 720 - 140, 0.03f}));
    }
  }
}

struct Box {
  float left;
  float top;
  float right;
  float bottom;
};

/// The screen rectangle of every letter that the HUD writes, in its light colour.
std::vector<Box> HudLetters(const DrawnSprites& sprites) {
  std::vector<Box> letters;
  for (const auto& sprite : sprites) {
    // The colour is the only mark that tells letters from the other sprites, so it has to match
    // kHudText.
    if (sprite.color != platform::ColorArgb(255, 240, 240, 240)) continue;
    // Mapping the source's two opposite corners through Place gives the box as it stands on the
    // screen, with any offset or scale included.
    const platform::Vec3 from = sprite.Place(0, 0);
    const platform::Vec3 to = sprite.Place(static_cast<float>(sprite.source.Width()),
                                           static_cast<float>(sprite.source.Height()));
    letters.push_back({from.x, from.y, to.x, to.y});
  }
  return letters;
}

/// Whether the letter lies across one of the hit-point gauges, 180 pixels wide from x 5 and 635.
bool OnAGauge(const Box& letter) {
  // Only the left edge and only x are looked at: a letter starting at 635 counts, one starting at
  // 185 does not. The panels' texts lie outside both strips.
  return letter.left < 5 + 180 || (letter.left >= 635 && letter.left < 635 + 180);
}

// Shared edges count as inside.
bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST_F(HudTest, EveryNameAndCountOfThePanelSitsOnItsBoardClearOfTheIcons) {
  // Every weapon with a full magazine, carried by each character in turn, the one with the
  // longest special attack's name included; player 2 carries the next weapon.
  std::vector<PlayerSetup> setups;
  const auto& catalogue = GetWeaponCatalogue();
  for (std::int32_t kind = 0; kind < kWeaponKindCount; ++kind) {
    for (const auto& entry : catalogue[static_cast<WeaponKind>(kind)]) {
      // The character changes with each setup, so neighbouring setups, which play together, never
      // have the same one.
      const auto character = static_cast<CharacterKind>(setups.size() % 3);
      setups.push_back({character, static_cast<WeaponKind>(kind), entry.number});
    }
  }
  // A catalogue with few entries would let the loop below pass after checking almost nothing.
  ASSERT_GE(setups.size(), 20u);
  for (std::size_t i = 0; i + 1 < setups.size(); i += 2) {
    SCOPED_TRACE(i);
    Begin({.twoPlayers = true, .player1 = setups[i], .player2 = setups[i + 1]});
    const auto sprites = Drawn();
    const auto boards = OfPicture(sprites, "weapon_status_back");
    ASSERT_EQ(boards.size(), 2u);
    std::vector<Box> icons;
    for (const auto& sprite : sprites) {
      const platform::Vec3 at = sprite.Place(0, 0);
      // The icons' art keeps to their upper 28 rows (tests/data/game_packs_test.cpp).
      const bool iconRow = at.y == 720 - 140 || at.y == 720 - 80;
      // Both rows and both columns must match: x 440 or 1080 and y 580 or 640, one special attack
      // and one weapon for each player.
      if (iconRow && (at.x == 640 - 200 || at.x == 1280 - 200))
        icons.push_back({at.x, at.y, at.x + 176, at.y + 28});
    }
    // Were an icon to move, it would drop out of the list and the overlap check would pass without
    // it; this count prevents that.
    ASSERT_EQ(icons.size(), 4u);
    int onBoards = 0;
    for (const auto& letter : HudLetters(sprites)) {
      if (OnAGauge(letter)) continue;
      bool onABoard = false;
      for (const auto& board : boards) {
        // Inside the board's gold line, 6 pixels in from its edge.
        const platform::Vec3 at = board.Place(0, 0);
        onABoard |= Inside(letter, {at.x + 7, at.y + 7, at.x + 277, at.y + 129});
      }
      EXPECT_TRUE(onABoard) << letter.left << ", " << letter.top;
      onBoards += onABoard;
      for (const auto& icon : icons) {
        // Boxes that only touch along an edge are apart.
        const bool apart = letter.right <= icon.left || letter.left >= icon.right ||
                           letter.bottom <= icon.top || letter.top >= icon.bottom;
        EXPECT_TRUE(apart) << letter.left << ", " << letter.top << " covers an icon";
      }
    }
    // Two texts on each of two boards, with at least four letters each. Without this a frame with
    // no panel text would pass.
    EXPECT_GE(onBoards, 4 * 4);
  }
}

TEST_F(HudTest, TheHitPointsFitTheirGaugesTagAtTheLargestMaximum) {
  // The most that a save may hold, in the tag that the frame hangs from (70, 246) to (176, 298).
  Begin({.twoPlayers = true, .maxHitPoint = 1000000});
  const auto letters = HudLetters(Drawn());
  int onTags = 0;
  for (const auto& letter : letters) {
    if (!OnAGauge(letter)) continue;
    // The tag's own bounds drawn in by 2 pixels on each side: for player 1, x 77 to 179 and y 563
    // to 611.
    const bool onATag = Inside(letter, {5 + 72, 315 + 248, 5 + 174, 315 + 296}) ||
                        Inside(letter, {635 + 72, 315 + 248, 635 + 174, 315 + 296});
    EXPECT_TRUE(onATag) << letter.left << ", " << letter.top;
    onTags += onATag;
  }
  EXPECT_GE(onTags, 2 * 14) << "the digits and slashes of both gauges";
}

}  // namespace
}  // namespace ostrel_game
