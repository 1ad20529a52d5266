/*
 * Runs the whole application on a simulated machine, from opening the window to shutting down, and
 * checks its answers to focus changes, close requests, late frames and failures. Run scripts a
 * game by frame slot: the steps change the machine or queue events, while the test mode and test
 * content count updates, draws and saves. Message boxes and debug output are captured, so a test
 * can also check what the player or the debugger is told.
 */
#include "app/application.h"

#include <gmock/gmock.h>

#include <map>

#include "app/door_transition.h"
#include "app/globals.h"
#include "app/mode_switch.h"
#include "frontend/kestavar_content.h"
#include "tests/support/child_process.h"
#include "tests/support/headless_game.h"
#include "tests/support/input_devices.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Event;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ApplicationTest : public ::testing::Test, protected HeadlessMachine {
 protected:
  /// Runs with the focus. Each step happens just before its frame slot, and an event it sends is
  /// handled before the next slot. After the last step a signal ends the game.
  HResult Run(const std::map<int, std::function<void()>>& steps) {
    int slot = 0;
    system.events = {Event::FocusGained};
    system.onIdle = [&] {
      // The slot is counted on each idle call, even while the game stands still without focus, so
      // steps can still bring the focus back.
      if (steps.contains(++slot)) steps.at(slot)();
      // The test for an empty map must come first, because rbegin() of an empty map may not be
      // dereferenced. The signal goes out one slot after the last step and that frame still runs,
      // so a last step on 29 gives 30 updates.
      if (steps.empty() || slot > steps.rbegin()->first) system.events.push_back(Event::QuitSignal);
    };
    return RunApplication(system, content);
  }
  std::function<void()> Send(Event event) {
    return [this, event] { system.events.push_back(event); };
  }

  TestContent content;
  TestMode& mode = *content.firstMode;
};

TEST_F(ApplicationTest, RunsFullScreenAndShutsDownCleanly) {
  system.screen = {1920, 1200};
  EXPECT_EQ(Run({{29, [] {}}}), S_OK);
  EXPECT_EQ(system.openedWindow->title, "Kestavar");
  EXPECT_TRUE(system.openedWindow->fullScreen);
  // A 16:9 picture 1920 wide is 1080 high, which leaves bars of 60 above and below on a screen of
  // 1200.
  EXPECT_EQ(system.recording.presentedInto, (platform::Rect{0, 60, 1920, 1140}));
  EXPECT_EQ(std::pair(mode.updates, mode.draws), std::pair(30, 30));
  EXPECT_EQ(content.saves, 1);
  EXPECT_EQ(MainSprite, nullptr);
  EXPECT_EQ(debug.Take(), "");
}

TEST_F(ApplicationTest, ClosingAsksAndOnlyYesSavesAndEnds) {
  const auto sayYes = [this] {
    EXPECT_EQ(content.saves, 0);
    boxes.answer = platform::MessageAnswer::Yes;
    // The second request must not bring up another box, and losing the focus must not hold up the
    // ending.
    system.events = {Event::CloseRequested, Event::CloseRequested, Event::FocusLost};
  };
  // The step on 99 is not reached. It only keeps Run from sending its own signal, so the end can
  // come from the answer alone.
  EXPECT_EQ(Run({{2, Send(Event::CloseRequested)}, {5, sayYes}, {99, [] {}}}), S_OK);
  ASSERT_THAT(boxes.Texts(), ElementsAre("終了しますか？", "終了しますか？"));
  EXPECT_EQ(boxes.shown[0].caption, "？");
  EXPECT_EQ(mode.updates, 5);
  EXPECT_TRUE(DoorTransition.moving) << "the game does not wait for the doors";
  EXPECT_EQ(content.saves, 1);
}

TEST_F(ApplicationTest, StandsStillWithoutTheFocusAndNoKeySticks) {
  std::vector<std::string> held;
  mode.onUpdate = [&] {
    held.push_back(KeysIn(KeyState::Held, 0) + KeysIn(KeyState::Released, 0));
    EXPECT_EQ(GetPlayerKeyState(LogicalKey::ViewRight, 0).amount, 0);
    return content.firstMode;
  };
  const auto press = [this] {
    system.input.keyEvents = {{platform::ScanCode::W, true}};
    system.input.mouse.buttons[0] = true;
  };
  // The key's release goes to another window and is never seen here.
  const auto workElsewhere = [this] { system.input.mouse = {.x = 500}; };
  // Slots 1 and 2 update and the focus is gone before slot 3. It returns after slot 20, so slot 21
  // gives the third and last update. There the keys are neither held nor released, and the mouse's
  // jump to 500 does not turn the view.
  Run({{1, press},
       {2, Send(Event::FocusLost)},
       {5, workElsewhere},
       {20, Send(Event::FocusGained)}});
  EXPECT_THAT(held, ElementsAre("", "Decision Shot ButtonUp", ""));
  EXPECT_GT(system.clock.now, 700u) << "it sleeps while it waits";
}

TEST_F(ApplicationTest, ALateFrameIsUpdatedButNotDrawn) {
  Run({{3, [this] { system.clock.now += 2000; }}});
  EXPECT_EQ(std::pair(mode.updates, mode.draws), std::pair(4, 3));
}

TEST_F(ApplicationTest, StartUpFailuresAreShown) {
  content.onLoad = [] { return E_FAIL; };
  EXPECT_EQ(Run({}), E_FAIL);
  // Loading would still fail, yet the box now names the device, so the device is set up before the
  // content.
  system.canRender = false;
  EXPECT_EQ(Run({}), E_FAIL);
  EXPECT_THAT(boxes.Texts(),
              ElementsAre("ゲームの初期化に失敗しました。", "D3Dデバイスの初期化に失敗しました。"));
  EXPECT_EQ(debug.Take(), "D3DERR_NOTAVAILABLE\n");
  EXPECT_EQ(std::pair(mode.updates, content.saves), std::pair(0, 0));
}

TEST_F(ApplicationTest, EndingAfterAFailureGivesAFailureAndOnlyThen) {
  struct Case {
    const char* name;
    std::function<ModePtr()> update;
    HResult save;
    HResult result;
  };
  const auto failedHandOver = [] { return HandOver([] { return ModePtr(); }); };
  const Case cases[] = {
      {"a mode that ends the game", [] { return ModePtr(); }, S_OK, S_OK},
      {"a hand-over that fails", failedHandOver, S_OK, E_FAIL},
      {"a save at the end that fails", nullptr, E_FAIL, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the failed hand-over cannot make the case after it pass.
    EndsInFailure = false;
    mode.onUpdate = c.update;
    content.saveResult = c.save;
    EXPECT_EQ(Run({{3, [] {}}}), c.result);
  }
  // One box for three runs: only the failed hand-over tells the player.
  EXPECT_THAT(boxes.Texts(), ElementsAre("初期化に失敗しました。"));
}

TEST_F(ApplicationTest, AStartRemovesWhatKilledSavesLeftBehindAndNothingElse) {
  // Process ids of the test's own, so that no other process of the machine decides the outcome.
  const LivingProcess writer;
  const std::string dead = std::to_string(EndedProcessId());
  const std::string alive = std::to_string(writer.Id());
  const std::vector<std::string> leftovers = {"save.dat.tmp" + dead, "SystemConfig.ini.tmp" + dead,
                                              "keyConfig.ini.tmp" + dead};
  // Near misses that must survive: a writer still alive, a tail after the number, no number, a
  // foreign file name and another ending.
  const std::vector<std::string> others = {"save.dat.tmp" + alive, "save.dat.tmp" + dead + "x",
                                           "save.dat.tmp", "notes.ini.tmp" + dead, "save.dat.bad"};
  for (const auto& name : leftovers) WriteFile(name, "half a file");
  for (const auto& name : others) WriteFile(name, "not ours to remove");
  KestavarContent kestavar;
  system.events = {Event::FocusGained, Event::QuitSignal};
  EXPECT_EQ(RunApplication(system, kestavar), S_OK);
  for (const auto& name : leftovers) EXPECT_EQ(FileContents(name), "<missing>") << name;
  for (const auto& name : others) EXPECT_EQ(FileContents(name), "not ours to remove") << name;
}

TEST_F(ApplicationTest, ALeakedReferenceToTheDeviceIsReported) {
  // Declared outside the run, so the batch still holds the device when the application lets go of
  // it.
  std::optional<platform::SpriteBatch> leak;
  Run({{1, [&] { leak.emplace(*MainDevice); }}});
  EXPECT_THAT(debug.Take(), HasSubstr("ゼロ以外のリファレンスカウント"));
}

}  // namespace
}  // namespace ostrel_game
