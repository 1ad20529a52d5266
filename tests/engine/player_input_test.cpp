/*
 * Feeds scripted keyboard, mouse and pad states to the input code and checks which logical keys
 * each player gets. A call of UpdateInputDevices stands for one frame, and Pressed, Held, Released
 * and Up follow from the change since the call before. Tests therefore change the script first,
 * then update, then ask. A key's amount is separate from its state, so a stick can have an effect
 * without counting as down.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/testing/scripted_input.h"
#include "tests/support/input_devices.h"

namespace ostrel_game {
namespace {

using platform::PadSnapshot;
using platform::ScanCode;
using test_support::KeysIn;
using enum KeyState;

class PlayerInputTest : public ::testing::Test {
 protected:
  PlayerInputTest() {
    input.pads.assign(2, PadSnapshot{});
    devices.emplace(input);
  }
  static KeyState StateOf(LogicalKey key) { return GetPlayerKeyState(key, 0).state; }

  platform::testing::ScriptedInput input;
  // Optional, so that the pads can be filled in before the devices are set up on them. Being
  // declared after input, it is also destroyed before it.
  std::optional<test_support::InputDevices> devices;
};

TEST_F(PlayerInputTest, EverySourceReachesItsKeysOfItsPlayerOnly) {
  using Set = std::function<void(bool down)>;
  const auto key = [this](ScanCode code) -> Set {
    return [this, code](bool down) { input.keyEvents.push_back({code, down}); };
  };
  const auto mouse = [this](int button) -> Set {
    return [this, button](bool down) { input.mouse.buttons[button] = down; };
  };
  const auto button = [this](int pad, int index) -> Set {
    return [=, this](bool down) { input.pads[pad]->buttons[index] = down; };
  };
  const auto axis = [this](int pad, int index, int value) -> Set {
    return [=, this](bool down) { input.pads[pad]->axes[index] = down ? value : 0; };
  };
  struct Case {
    Set set;
    int player;
    std::string keys;
  };
  std::vector<Case> cases = {
      {key(ScanCode::Enter), 0, "Decision"},
      {key(ScanCode::Backspace), 0, "Cancel"},
      {key(ScanCode::Escape), 0, "Cancel Pose"},
      {key(ScanCode::Space), 0, "Dogi"},
      {key(ScanCode::LeftShift), 0, "Dogi"},
      {key(ScanCode::R), 0, "Reload"},
      {key(ScanCode::W), 0, "ButtonUp"},
      {key(ScanCode::Up), 0, "ButtonUp"},
      {key(ScanCode::S), 0, "ButtonDown"},
      {key(ScanCode::Down), 0, "ButtonDown"},
      {key(ScanCode::A), 0, "ButtonLeft"},
      {key(ScanCode::Left), 0, "ButtonLeft"},
      {key(ScanCode::D), 0, "ButtonRight"},
      {key(ScanCode::Right), 0, "ButtonRight"},
      {mouse(0), 0, "Decision Shot"},
      {mouse(1), 0, "Cancel Bom"},
      {mouse(2), 0, ""},
  };
  for (const int p : {0, 1}) {
    cases.insert(cases.end(), {{button(p, 3), p, "Decision Dogi"},
                               {button(p, 2), p, "Cancel Acsion"},
                               {button(p, 5), p, "Shot"},
                               {button(p, 1), p, "Bom"},
                               {button(p, 7), p, "Reload"},
                               {button(p, 9), p, "Pose"},
                               {axis(p, 0, -800), p, "ButtonLeft"},
                               {axis(p, 0, 800), p, "ButtonRight"},
                               {axis(p, 1, -800), p, "ButtonUp"},
                               {axis(p, 1, 800), p, "ButtonDown"},
                               {axis(p, 2, -800), p, "ViewLeft"},
                               {axis(p, 2, 800), p, "ViewRight"}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + " of player " + std::to_string(c.player));
    // Three frames for each source: it goes down, is left alone, and is let go. Calling the setter
    // in the Held frame too would add a second key-down event.
    for (const KeyState state : {Pressed, Held, Released}) {
      if (state != Held) c.set(state == Pressed);
      UpdateInputDevices();
      EXPECT_EQ(KeysIn(state, c.player), c.keys);
      EXPECT_EQ(KeysIn(state, 1 - c.player), "");
    }
    // Released lasts one frame only; this update also leaves the source at rest for the next case.
    UpdateInputDevices();
    EXPECT_EQ(KeysIn(Released, c.player), "");
  }
}

TEST_F(PlayerInputTest, PadCodesFollowTheDeadZoneTheThresholdAndTheHat) {
  struct Case {
    PadSnapshot pad;
    PadCode code;
    KeyState state;
    float amount;
  };
  // Beyond a dead zone of 250 the amount is (value - 250) / 750, so 625 gives 375 / 750 = 0.5, and
  // from 750 on the state is Pressed. Axis codes are 36 + 2 * axis, plus 1 for the negative side:
  // axis 5 at -1000 is 47, and 48 is past the end. The hat counts hundredths of a degree clockwise
  // from up, so 4500 is up and right and sets both 33 and 35.
  const Case cases[] = {
      {{.axes = {250}}, 36, Up, 0},
      {{.axes = {625}}, 36, Up, 0.5f},
      {{.axes = {749}}, 36, Up, 0.6653333f},
      {{.axes = {750}}, 36, Pressed, 0.6666667f},
      {{.axes = {1000}}, 36, Pressed, 1},
      {{.axes = {-800}}, 36, Up, 0},
      {{.axes = {-800}}, 37, Pressed, 0.7333333f},
      {{.axes = {0, 0, 0, 0, 0, -1000}}, 47, Pressed, 1},
      {{.hat = 4500}, 33, Pressed, 1},
      {{.hat = 4500}, 35, Pressed, 1},
      {{.hat = 4500}, 34, Up, 0},
      {{.hat = 22500}, 32, Pressed, 1},
      {{.hat = 22500}, 34, Pressed, 1},
      {{.hat = 100}, 33, Up, 0},
      {{}, 33, Up, 0},  // A new pad's hat is centred, not just released from "up".
      {{.buttons = {true}}, 0, Pressed, 1},
      {{.buttons = {true}}, -1, Up, 0},
      {{.axes = {1000}, .buttons = {true}}, 48, Up, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Forgets the frame before. Otherwise the push to 1000, coming right after 750, would be Held
    // instead of Pressed.
    InitInputDevices(input);
    input.pads[0] = c.pad;
    UpdateInputDevices();
    EXPECT_EQ(GetPadCodeState(c.code, 0).state, c.state);
    EXPECT_FLOAT_EQ(GetPadCodeState(c.code, 0).amount, c.amount);
  }
}

TEST_F(PlayerInputTest, TheHarderOfMouseAndStickTurnsTheView) {
  struct Case {
    int mouse, stick;
    float left, right;
  };
  // A mouse unit is worth 0.06 without a cap, so -50 gives 3. The larger source wins for each
  // direction by itself: mouse -5 and stick 625 give 0.3 left and 0.5 right in the same frame.
  const Case cases[] = {{10, 500, 0, 0.6f}, {2, 1000, 0, 1}, {-50, 0, 3, 0}, {-5, 625, 0.3f, 0.5f}};
  for (const Case& c : cases) {
    input.mouse.x = c.mouse;
    input.pads[0]->axes[2] = c.stick;
    UpdateInputDevices();
    EXPECT_FLOAT_EQ(GetPlayerKeyState(LogicalKey::ViewLeft, 0).amount, c.left);
    EXPECT_FLOAT_EQ(GetPlayerKeyState(LogicalKey::ViewRight, 0).amount, c.right);
    EXPECT_EQ(GetPlayerKeyState(LogicalKey::ViewLeft, 1), KeyInput{});
  }
}

TEST_F(PlayerInputTest, AGentleStickMovesPlayerOneAlthoughItIsNotDown) {
  input.pads[0]->axes[0] = 625;
  UpdateInputDevices();
  // 625 lies between the dead zone and the threshold, so code that looks at the state alone would
  // miss this movement.
  EXPECT_EQ(GetPlayerKeyState(LogicalKey::ButtonRight, 0), (KeyInput{Up, 0.5f}));
}

TEST_F(PlayerInputTest, AnEarlierSourceHidesALaterOneEvenOnItsRelease) {
  input.keyEvents = {{ScanCode::Enter, true}};
  UpdateInputDevices();
  // Enter goes up in the same frame as the mouse button goes down. The keyboard comes first and
  // its Released counts as an answer, so the mouse's Pressed stays hidden.
  input.keyEvents = {{ScanCode::Enter, false}};
  input.mouse.buttons[0] = true;
  UpdateInputDevices();
  EXPECT_EQ(StateOf(LogicalKey::Decision), Released);
}

TEST_F(PlayerInputTest, ABurstOfEventsLosesNoRelease) {
  input.keyEvents = {{ScanCode::W, true}};
  UpdateInputDevices();
  // Odd steps release R, so it ends up. The release of W is event 21 of the frame; a reader that
  // stopped early would leave W held.
  for (int i = 0; i < 20; ++i) input.keyEvents.push_back({ScanCode::R, i % 2 == 0});
  input.keyEvents.push_back({ScanCode::W, false});
  UpdateInputDevices();
  EXPECT_EQ(StateOf(LogicalKey::ButtonUp), Released);
  EXPECT_EQ(StateOf(LogicalKey::Reload), Up) << "pressed and released within the frame";
}

TEST_F(PlayerInputTest, AnUnpluggedPadLetsGoAndAMissingOneIsSilent) {
  // Replaces the fixture's two pads by one, so that player 1 has none while the stick of player 0
  // is fully pushed.
  input.pads = {PadSnapshot{.axes = {1000}}};
  InitInputDevices(input);
  UpdateInputDevices();
  EXPECT_EQ(KeysIn(Pressed, 1), "");
  input.pads[0].reset();
  UpdateInputDevices();
  EXPECT_EQ(GetPlayerKeyState(LogicalKey::ButtonRight, 0), (KeyInput{Released, 0}));
  // A key number or a player number out of range gets the default KeyInput.
  EXPECT_EQ(GetPlayerKeyState(static_cast<LogicalKey>(14), 0), KeyInput{});
  EXPECT_EQ(GetPlayerKeyState(LogicalKey::Shot, 2), KeyInput{});
}

}  // namespace
}  // namespace ostrel_game
