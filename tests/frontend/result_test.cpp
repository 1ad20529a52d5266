/*
 * Checks the screens after a cleared stage: the ending, the result with its awarded weapons, and
 * the way on to the main menu. A test puts a mode in place, feeds it pad input and frames, then
 * inspects the sprites drawn, the user data or the save file. The user data is shared state that
 * the screens both read and write, so tests set it up before the step that depends on it. Door
 * movement matters as well: the result accepts Decision while the doors open, the ending does not.
 */
#include <gmock/gmock.h>

#include "actors/weapons/weapon_catalogue.h"
#include "app/door_transition.h"
#include "engine/random.h"
#include "frontend/game_mode_ending.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_result.h"
#include "frontend/kestavar_content.h"
#include "frontend/save/save_codec.h"
#include "frontend/save/user_data.h"
#include "tests/frontend/menu_fixture.h"
#include "tests/support/drawn_text.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using enum LogicalKey;
using Progress = UserData::OstrelParameters;

class ResultTest : public MenuTest {
 protected:
  // Dereferences the cast unchecked, so the result screen must be the current mode.
  GameModeResult& Result() { return *Current<GameModeResult>(); }
  void ShowResult(const StageResult& result, bool twoPlayers = false) {
    // The constructor already picks the awards, so a test that needs the same ones on each run
    // seeds RandomUnit before calling this.
    auto screen = std::make_shared<GameModeResult>(*device, twoPlayers, result);
    ASSERT_EQ(screen->Init(), S_OK);
    Enter(screen);
  }
  /// Decides and waits until the main menu is there.
  void GoOn() {
    Tap(Decision);
    // Twenty frames bound the wait for the doors; the loop ends sooner once the result is no
    // longer the current mode.
    for (int i = 0; i < 20 && Current<GameModeResult>(); ++i) Frame();
    ASSERT_TRUE(Current<GameModeMainMenu>());
  }
  std::vector<std::string> NamesOf(const std::vector<WeaponInfo>& weapons) {
    std::vector<std::string> names;
    for (const WeaponInfo& weapon : weapons) names.push_back(weapon.name);
    return names;
  }
  bool ArrowAt(float y) {
    for (const auto& arrow : Of(Drawn(), "data/texture/arrow.png")) {
      // The tolerance covers the arrow's bob of three pixels either way: for 650, heights from
      // 646.99 to 653.01 count as a match.
      if (std::abs(arrow.Place(42, 62).y - y) <= 3.01f) return true;
    }
    return false;
  }
};

TEST_F(ResultTest, AwardsAsManyWeaponsAsItemsFromThoseOfTheStage) {
  const auto candidates = FindObtainableWeapons(GetWeaponCatalogue(), 1, 0);
  ASSERT_GE(candidates.size(), 2u);
  RandomUnit::Seed(3);
  const GameModeResult result(*device, false, {1, 0, 12});
  ASSERT_EQ(result.Awards().size(), 12u);
  const auto names = NamesOf(candidates);
  for (const WeaponInfo& award : result.Awards()) {
    EXPECT_THAT(names, ::testing::Contains(award.name));
  }
  // Rules out a pick that takes the first candidate each time: at least one of the twelve awards
  // must differ from it.
  EXPECT_THAT(NamesOf(result.Awards()), ::testing::Not(::testing::Each(names[0])));

  struct Case {
    StageResult result;
    std::size_t awards;
  };
  // No items, a negative count and a stage that yields no candidates all give an empty list
  // instead of a failure.
  const Case none[] = {{{1, 0, 0}, 0}, {{1, 0, -3}, 0}, {{9, 0, 5}, 0}};
  for (const Case& c : none) {
    EXPECT_EQ(GameModeResult(*device, false, c.result).Awards().size(), c.awards);
  }
}

TEST_F(ResultTest, NewWeaponsAreMarkedOnEveryRow) {
  const auto candidates = FindObtainableWeapons(GetWeaponCatalogue(), 2, 1);
  ASSERT_GE(candidates.size(), 2u);
  RandomUnit::Seed(11);
  ShowResult({2, 1, 6});
  const WeaponInfo& owned = Result().Awards()[0];
  // Set after the screen was built, so the marks must follow the record as it stands when drawing.
  GetUserData().weaponObtained[static_cast<int>(owned.kind)][owned.number] = true;
  std::size_t fresh = 0;
  // One weapon can be awarded on several rows, and owning it takes the mark from all of them, so
  // rows are counted by name and not as "all but one".
  for (const WeaponInfo& award : Result().Awards()) fresh += award.name != owned.name;
  const auto marks = Of(Drawn(), "data/texture/new.png");
  EXPECT_EQ(marks.size(), fresh);
  for (const auto& mark : marks) EXPECT_EQ(mark.position.x, 310);
  EXPECT_FALSE(ArrowAt(650));
  EXPECT_FALSE(ArrowAt(100));
}

TEST_F(ResultTest, EachRowShowsTheWeaponsPictureBesideWhereTheMarkGoesAndItsNameAfterIt) {
  ASSERT_EQ(kestavar.LoadWeaponTextures(), S_OK);
  // A shared_ptr runs its deleter even for a null pointer, so the textures are released however
  // the test is left, a failed assertion included.
  const std::shared_ptr<void> release(nullptr, [this](void*) { kestavar.ReleaseWeaponTextures(); });
  RandomUnit::Seed(11);
  ShowResult({2, 1, 3});
  const auto& awards = Result().Awards();
  ASSERT_EQ(awards.size(), 3u);
  // The first one is owned already: its row has no mark, yet its picture stays where it was.
  GetUserData().weaponObtained[static_cast<int>(awards[0].kind)][awards[0].number] = true;
  const auto sprites = Drawn();
  TextureHandle mark;
  ASSERT_EQ(mark.Load("data/texture/new.png"), S_OK);
  const float markWidth = static_cast<float>(mark.Width());
  const auto marks = Of(sprites, "data/texture/new.png");
  const platform::FontDesc nameFont{40, 700, "MS Gothic"};
  std::size_t fresh = 0;
  for (std::size_t i = 0; i < awards.size(); ++i) {
    SCOPED_TRACE(i);
    const WeaponInfo& award = awards[i];
    // Rows are 60 apart: for i = 2 the row stands at 130 + 120 = 250 and its mark at 260.
    const float rowY = 130 + 60 * static_cast<float>(i);
    const bool owned = GetUserData().weaponObtained[static_cast<int>(award.kind)][award.number];
    if (!owned) {
      // Marks carry no row of their own; they are matched in drawing order, and only a row whose
      // weapon is not owned uses one up. The assertion guards the index.
      ASSERT_LT(fresh, marks.size());
      EXPECT_EQ(marks[fresh].Place(0, 0), (platform::Vec3{310, rowY + 10, 0.5f}));
      ++fresh;
    }
    ASSERT_TRUE(award.picture.IsSet());
    const auto pictures = Of(sprites, award.picture.Path());
    // Any match will do, because two rows with the same weapon draw the same picture at different
    // heights.
    const bool placed = std::ranges::any_of(pictures, [&](const auto& sprite) {
      return sprite.Place(0, 0) == platform::Vec3{310 + markWidth, rowY, 0.5f};
    });
    EXPECT_TRUE(placed) << "the picture right of the mark's place";
    // The name begins where the picture ends, so its left edge depends on the widths of both
    // loaded textures.
    const int left = static_cast<int>(310 + markWidth) + award.picture.Width();
    const int top = static_cast<int>(rowY);
    EXPECT_EQ(MissingText(*this, sprites, nameFont,
                          {.text = award.name,
                           .rect = {left, top, left + 500, top + 60},
                           .format = platform::DT_SINGLELINE | platform::DT_VCENTER,
                           .color = 0xFF000000,
                           .transform = platform::MatrixTranslation(0, 0, 0.5f),
                           .cp932 = true}),
              "");
  }
  EXPECT_EQ(marks.size(), fresh);
}

TEST_F(ResultTest, TheArrowBobsThreePixelsWithTheSineOfHalfTheFrame) {
  ShowResult({1, 0, 10});
  std::vector<float> ys;
  // Twelve frames advance the sine by nearly 6 radians, close to a full period, so both the rise
  // and the fall are seen.
  for (int i = 0; i < 12; ++i) {
    const auto arrows = Of(Drawn(), "data/texture/arrow.png");
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(arrows[0].Place(42, 62).x, 640, 1e-3);
    ys.push_back(arrows[0].Place(42, 62).y);
    Frame();
  }
  // The result has counted some frames while its doors opened.
  const auto bobsFrom = [&](int first) {
    for (std::size_t i = 0; i < ys.size(); ++i) {
      const float frame = static_cast<float>(first) + static_cast<float>(i);
      if (std::abs(ys[i] - (650 + 3 * std::sin(frame / 2))) > 1e-3f) return false;
    }
    return true;
  };
  // The frame count at the first sample is unknown, so starts from 0 to 99 are tried until one
  // fits all twelve heights. A start of 1 would put the first arrow at 650 + 3 * sin(0.5), about
  // 651.44.
  int first = 0;
  while (first < 100 && !bobsFrom(first)) ++first;
  EXPECT_LT(first, 100) << "no frame count explains the arrow's heights";
}

TEST_F(ResultTest, ALongListScrollsWhileDownIsHeld) {
  ShowResult({1, 0, 10});
  EXPECT_TRUE(ArrowAt(650));
  EXPECT_FALSE(ArrowAt(100));
  Hold(ButtonDown, 0, true);
  Frame();
  EXPECT_EQ(Result().ListY(), 130) << "a press alone does not scroll";
  int frames = 0;
  // The cap of 30 only keeps the loop finite if the list stops short of 40; the exact count is
  // checked after it.
  for (; Result().ListY() > 40 && frames < 30; ++frames) Frame();
  EXPECT_EQ(frames, 12);
  // Down is still held here, so an unchanged position shows that 40 is a stop and not just a point
  // passed.
  Frames(3);
  EXPECT_EQ(Result().ListY(), 40);
  EXPECT_FALSE(ArrowAt(650));
  EXPECT_TRUE(ArrowAt(100));
  Hold(ButtonDown, 0, false);
  Hold(ButtonUp, 0, true);
  Frames(30);
  EXPECT_EQ(Result().ListY(), 130);
}

TEST_F(ResultTest, DecisionRecordsTheAwardsTheClearAndTheNextScenarioThenSaves) {
  struct Case {
    StageResult result;
    std::array<bool, kScenarioCount> open;
  };
  // Stages count from 1 and the arrays from 0, so clearing stage 3 opens index 3, the fourth
  // scenario. Stage 6 is the last and has no successor, which leaves only the first scenario open,
  // as for a new player.
  const Case cases[] = {
      {{3, 2, 2}, {true, false, false, true}},
      {{6, 4, 1}, {true}},
  };
  for (const Case& c : cases) {
    GetUserData() = {};
    ShowResult(c.result);
    // A copy, because the screen that owns the list is gone once the main menu has replaced it.
    const auto awards = Result().Awards();
    GoOn();
    Progress saved;
    ASSERT_TRUE(DecodeSave(FileContents("save.dat"), saved));
    EXPECT_EQ(saved.scenarioOpen, c.open);
    for (int s = 0; s < kScenarioCount; ++s) {
      for (int d = 0; d < kDifficultyCount; ++d) {
        EXPECT_EQ(saved.scenarioCleared[s][d], s == c.result.stage - 1 && d == c.result.difficulty);
      }
    }
    for (const WeaponInfo& award : awards) {
      EXPECT_TRUE(saved.weaponObtained[static_cast<int>(award.kind)][award.number]);
    }
    EXPECT_EQ(saved, GetUserData());
  }
}

TEST_F(ResultTest, ClearingAgainAtAnotherDifficultyAddsItsStar) {
  // Difficulty 1 is already cleared; the new clear at difficulty 3 must be added beside it and not
  // replace the row.
  GetUserData().scenarioCleared[0][1] = true;
  ShowResult({1, 3, 0});
  GoOn();
  EXPECT_THAT(GetUserData().scenarioCleared[0],
              ::testing::ElementsAre(false, true, false, true, false));
}

TEST_F(ResultTest, DecisionIsTakenWhileTheDoorsStillOpen) {
  auto screen = std::make_shared<GameModeResult>(*device, false, StageResult{1, 0, 0});
  ASSERT_EQ(screen->Init(), S_OK);
  CloseDoors();
  SettleDoors();
  Enter(std::make_shared<TestMode>());
  OpenDoors();
  // As the stage hands over: the result screen's first frames run with the doors opening.
  auto current = std::static_pointer_cast<GameModeBase>(screen);
  // The second pad decides although the screen was made for one player. The pads are then read by
  // hand and the mode updated directly, without Frame, so the doors have not moved on since
  // OpenDoors. Had the screen waited for them, closed would stay false.
  Hold(Decision, 1, true);
  UpdateInputDevices();
  current->Update();
  EXPECT_TRUE(DoorTransition.closed);
}

class EndingTest : public ResultTest {};

TEST_F(EndingTest, ShowsItsPictureUntilDecisionThenTheSameResult) {
  auto ending = kestavar.BuildEnding(*device, true, {6, 2, 3});
  ASSERT_TRUE(ending);
  Enter(ending);
  EXPECT_EQ(Of(Drawn(), "data/texture/ending.png").size(), 1u);
  Tap(Decision, 1);
  EXPECT_TRUE(DoorTransition.closed);
  for (int i = 0; i < 20 && Current<GameModeEnding>(); ++i) Frame();
  ASSERT_TRUE(Current<GameModeResult>());
  EXPECT_FALSE(DoorTransition.closed) << "the ending opens the doors on the result";
  // The stage's three items travel through the ending, which hands the same result on to the
  // screen it builds.
  EXPECT_EQ(Result().Awards().size(), 3u);
}

TEST_F(EndingTest, EitherPlayerGoesOnAndTheMainMenuAfterReadsAsManyPlayersAsPlayed) {
  struct Case {
    bool ending;
    bool twoPlayers;
    int decider;
  };
  for (const Case c :
       {Case{false, false, 0}, Case{false, true, 1}, Case{true, false, 1}, Case{true, true, 0}}) {
    SCOPED_TRACE(std::string(c.ending ? "ending" : "result") + (c.twoPlayers ? " for two" : "") +
                 " by " + std::to_string(c.decider));
    // Stage 6, the last, is paired with the ending; the plain result uses an earlier stage.
    const StageResult result{c.ending ? 6 : 2, 1, 1};
    auto screen = c.ending ? kestavar.BuildEnding(*device, c.twoPlayers, result)
                           : kestavar.BuildResult(*device, c.twoPlayers, result);
    ASSERT_TRUE(screen);
    Enter(screen);
    // The ending ignores Decision while the doors move, so they must rest before the first tap.
    // The result takes it at once, which is why no second wait stands before the later tap.
    SettleDoors();
    if (c.ending) {
      Tap(Decision, c.decider);
      for (int i = 0; i < 20 && !Current<GameModeResult>(); ++i) Frame();
      ASSERT_TRUE(Current<GameModeResult>());
    }
    Tap(Decision, c.decider);
    for (int i = 0; i < 20 && !Current<GameModeMainMenu>(); ++i) Frame();
    ASSERT_TRUE(Current<GameModeMainMenu>());
    EXPECT_EQ(MainMenuReadsPlayer2(), c.twoPlayers);
  }
}

TEST_F(EndingTest, DecisionWaitsForTheDoorsToRest) {
  auto ending = kestavar.BuildEnding(*device, false, {6, 0, 0});
  CloseDoors();
  SettleDoors();
  OpenDoors();
  // The key is down while the doors are opening. The same press would close them again on the
  // result screen; here they must go on opening.
  Hold(Decision, 0, true);
  UpdateInputDevices();
  ending->Update();
  EXPECT_FALSE(DoorTransition.closed);
}

}  // namespace
}  // namespace ostrel_game
