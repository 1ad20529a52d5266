/*
 * Runs the game manager headless through start, update, hand-over and shutdown, and watches the
 * order in which modes and resources come and go. The tests plant callbacks in the content and its
 * modes; these look at globals such as LoadingScreenActive and DoorTransition at the moment of
 * loading, when a check after the call would be too late. Callbacks have to be in place before
 * Start or Update runs them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "app/door_transition.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "app/mode_switch.h"
#include "app/stage_exits.h"
#include "tests/support/headless_game.h"
#include "tests/support/wait_until.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;

// Its Init runs a function the test supplies, so a test can observe the game while the new mode
// loads, hold the load up, or make it fail.
struct LoadingMode : TestMode {
  explicit LoadingMode(std::function<HResult()> init) : Init(std::move(init)) {}
  std::function<HResult()> Init;
};

class GameManagerTest : public ::testing::Test, protected HeadlessGame {
 protected:
  /// Starts the game behind shut doors, with a first mode that hands over at its next update.
  void StartAboutToHandOver(const std::function<HResult()>& init, HandOverOptions options = {}) {
    // A test that loops over cases comes here with the previous case's manager still alive; it has
    // to go before the first mode gets its new callback.
    manager.reset();
    // Captures by copy, because the callback runs at a later update, when the parameters of this
    // function are gone.
    content.firstMode->onUpdate = [=] {
      return HandOver([=] { return BuildMode<LoadingMode>(init); }, options);
    };
    ASSERT_EQ(Start(), S_OK);
    // Start leaves the doors opening. Shutting them again means that open doors can afterwards be
    // put down to the hand-over.
    DoorTransition = {};
  }
};

TEST_F(GameManagerTest, LoadsBehindTheLoadingScreenAndOpensTheDoors) {
  content.onLoad = [] { return LoadingScreenActive && DoorTransition.closed ? S_OK : E_FAIL; };
  ASSERT_EQ(Start(), S_OK);
  EXPECT_FALSE(LoadingScreenActive);
  EXPECT_EQ(device->State().sampler.maxAnisotropy, 8);
  EXPECT_TRUE(manager->Update());
  EXPECT_EQ(DoorTransition.offset, -60);
  EXPECT_EQ(debug.Take(), "");
}

TEST_F(GameManagerTest, FailsToStartWithoutItsOwnOrTheContentsResources) {
  content.onLoad = [] { return E_FAIL; };
  EXPECT_EQ(Start(), E_FAIL);
  EXPECT_FALSE(LoadingScreenActive);
  EXPECT_TRUE(DoorTransition.closed);

  content.onLoad = {};
  UsePack({});
  EXPECT_EQ(Start(), E_FAIL);
}

TEST_F(GameManagerTest, HoldsTheWeaponPicturesAndTheExitsForTheWholeRun) {
  content.onLoadWeapons = [] { return LoadingScreenActive ? S_OK : E_FAIL; };
  content.firstMode->onDestroy = [this] { content.steps.push_back("first mode goes"); };
  ASSERT_EQ(Start(), S_OK);
  EXPECT_EQ(MainStageExits, &content);
  // Gives up the test's own hold on the first mode; otherwise the mode would outlive the manager
  // and its step would be missing from the list.
  content.firstMode = nullptr;
  manager.reset();
  EXPECT_THAT(content.steps,
              ElementsAre("load weapons", "load first mode", "first mode goes", "release weapons"));
  EXPECT_EQ(MainStageExits, nullptr);
}

TEST_F(GameManagerTest, WeaponPicturesThatCannotLoadStopTheStart) {
  content.onLoadWeapons = [] { return E_FAIL; };
  EXPECT_EQ(Start(), E_FAIL);
  EXPECT_THAT(content.steps, ElementsAre("load weapons"));
  EXPECT_FALSE(LoadingScreenActive);
  EXPECT_TRUE(DoorTransition.closed);
}

TEST_F(GameManagerTest, TheOldModeGoesOnlyAfterTheNewOneIsReady) {
  std::vector<std::string> steps;
  StartAboutToHandOver([&] {
    steps.push_back(LoadingScreenActive ? "new loads" : "new loads unannounced");
    return S_OK;
  });
  // Plants the callback and drops the test's hold in one statement, which leaves the mode's
  // lifetime to the manager.
  std::exchange(content.firstMode, nullptr)->onDestroy = [&] {
    steps.push_back(LoadingScreenActive ? "old goes early" : "old goes");
  };
  EXPECT_TRUE(manager->Update());
  EXPECT_TRUE(manager->Update());
  EXPECT_THAT(steps, ElementsAre("new loads", "old goes"));
}

TEST_F(GameManagerTest, AHandOverOpensTheDoorsOrReportsItsFailureAsAsked) {
  struct Case {
    HResult init;
    HandOverOptions options;
    bool doorsOpen;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {S_OK, {}, false, {}},
      {S_OK, {.openDoors = true}, true, {}},
      {E_FAIL, {.openDoors = true}, false, {"初期化に失敗しました。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    boxes.shown.clear();
    StartAboutToHandOver([&] { return c.init; }, c.options);
    EXPECT_EQ(manager->Update(), Succeeded(c.init));
    EXPECT_FALSE(LoadingScreenActive);
    EXPECT_EQ(!DoorTransition.closed, c.doorsOpen);
    EXPECT_EQ(boxes.Texts(), c.messages);
    EXPECT_EQ(content.saves, 0);
  }
}

TEST_F(GameManagerTest, TheWheelTurnsOnItsOwnThreadDuringASlowLoad) {
  auto& recording = system.recording;
  StartAboutToHandOver([&] {
    StartLoadingScreen();  // Must not start a second thread.
    TextureHandle picture;
    // Update is still inside this function while it waits, so the three presents must come from
    // another thread.
    const bool turned = WaitUntil([&] { return recording.presents >= 3; });
    return turned ? picture.Load("data/texture/beforetitle.png") : E_FAIL;
  });
  recording.frames.clear();
  recording.presents = 0;
  ASSERT_TRUE(manager->Update());
  StopLoadingScreen();  // Already stopped.

  std::vector<float> angles;
  for (const DrawnSprites& frame : recording.frames) {
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[1].Place(0, 0), (platform::Vec3{870, 615, 0}));
    EXPECT_EQ(frame[2].Place(63, 63), (platform::Vec3{1165, 610, 0}));
    angles.push_back(std::atan2(frame[2].transform.m[0][1], frame[2].transform.m[0][0]));
  }
  for (std::size_t i = 1; i < angles.size(); ++i) {
    // Angles from atan2 jump at half a turn: from -3.0 to 2.683 the difference is 5.683, which
    // remainder folds back to -0.6.
    EXPECT_NEAR(std::remainder(angles[i] - angles[i - 1], 2 * M_PI), -0.6, 1e-4);
  }
  Record([this] { manager->Draw(); });
  EXPECT_EQ(recording.callsFromWrongThread, 0);
}

}  // namespace
}  // namespace ostrel_game
