/*
 * Attaches virtual SDL joysticks and follows their buttons, axes and hats through the platform's
 * input to the logical keys of each player. A test attaches its pads, calls StartGame(), and then
 * alternates between changing a pad and NextFrame(), since key states move on only with a frame.
 * Pads belong to players in the order they were attached.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/system.h"
#include "tests/support/input_devices.h"

namespace ostrel_game {
namespace {

using test_support::KeysIn;
using enum KeyState;

class VirtualPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad would take player 1's place";
  }

  /// Triggers rest at the low end of their axes, as on real pads.
  SDL_Joystick* Attach(SDL_JoystickType type, std::initializer_list<int> triggers) {
    // Six axes, fifteen buttons and one hat.
    SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtual(type, 6, 15, 1));
    // A virtual axis starts at 0, which for a trigger would mean half pulled.
    for (const int axis : triggers) SDL_JoystickSetVirtualAxis(pad, axis, SDL_JOYSTICK_AXIS_MIN);
    return pad;
  }
  SDL_Joystick* AttachKnownPad() {
    return Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                  {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT});
  }
  void StartGame() {
    devices.emplace(system->GetInput());
    NextFrame();
  }
  void NextFrame() {
    // The order matters: SDL reads the pads, the system takes in the events, and only then are the
    // key states worked out.
    SDL_PumpEvents();
    while (system->PollEvent()) {
    }
    UpdateInputDevices();
  }

  // Declared before `devices`, which uses its input and so has to be destroyed first.
  std::unique_ptr<platform::System> system = platform::CreateSystem();
  std::optional<test_support::InputDevices> devices;
};

TEST_F(VirtualPadTest, TwoKnownPadsDriveTheirOwnPlayersWithSensibleDefaults) {
  SDL_Joystick* pads[] = {AttachKnownPad(), AttachKnownPad()};
  StartGame();
  const std::pair<int, const char*> buttons[] = {{SDL_CONTROLLER_BUTTON_A, "Decision Dogi"},
                                                 {SDL_CONTROLLER_BUTTON_B, "Cancel Acsion"},
                                                 {SDL_CONTROLLER_BUTTON_X, "Bom"},
                                                 {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Reload"},
                                                 {SDL_CONTROLLER_BUTTON_START, "Pose"}};
  const std::tuple<int, Sint16, const char*> axes[] = {
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "Shot"},
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, "ButtonRight"},
      {SDL_CONTROLLER_AXIS_LEFTY, -32768, "ButtonUp"},
      {SDL_CONTROLLER_AXIS_RIGHTX, -32768, "ViewLeft"}};
  EXPECT_EQ(KeysIn(Pressed, 0) + KeysIn(Pressed, 1), "");
  for (const int player : {0, 1}) {
    // Buttons stay down, but after one frame they count as Held, so Pressed names only the latest
    // change. The other player must see nothing of it.
    const auto expectPressed = [&](const char* keys) {
      NextFrame();
      EXPECT_EQ(KeysIn(Pressed, player), keys);
      EXPECT_EQ(KeysIn(Pressed, 1 - player), "");
    };
    for (const auto& [button, keys] : buttons) {
      SDL_JoystickSetVirtualButton(pads[player], button, SDL_PRESSED);
      expectPressed(keys);
    }
    for (const auto& [axis, value, keys] : axes) {
      SDL_JoystickSetVirtualAxis(pads[player], axis, value);
      expectPressed(keys);
    }
    // Full deflection gives an amount of 1, even at the negative end of the axis.
    EXPECT_EQ(GetPlayerKeyState(LogicalKey::ViewLeft, player).amount, 1);
  }
  SDL_JoystickSetVirtualButton(pads[0], SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  NextFrame();
  EXPECT_EQ(GetPadPovState(0, PovDirection::Left), Pressed);
}

TEST_F(VirtualPadTest, AnUnknownPadKeepsItsNumberingAndItsTriggerDoesNotSpinTheView) {
  SDL_Joystick* pad = Attach(SDL_JOYSTICK_TYPE_FLIGHT_STICK, {2});
  // SDL has no controller mapping for this type, so its raw axis and button numbers count.
  ASSERT_FALSE(SDL_IsGameController(0));
  StartGame();
  // The trigger rests at the far end of axis 2, which must not read as a view turned fully left.
  EXPECT_EQ(GetPlayerKeyState(LogicalKey::ViewLeft, 0), KeyInput{});

  SDL_JoystickSetVirtualAxis(pad, 2, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualButton(pad, 5, SDL_PRESSED);
  SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_RIGHTDOWN);
  NextFrame();
  EXPECT_EQ(KeysIn(Pressed, 0), "Shot ViewRight");
  // Hundredths of a degree clockwise from up: right and down is 135 degrees.
  EXPECT_EQ(system->GetInput().ReadPad(0)->hat, 13500u);
}

TEST_F(VirtualPadTest, AnUnpluggedPadLetsGoAndTheOtherKeepsItsPlayer) {
  SDL_Joystick* pads[] = {AttachKnownPad(), AttachKnownPad()};
  StartGame();
  for (SDL_Joystick* pad : pads)
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
  // This frame makes the button Pressed for both players; the next turns it into Released for the
  // lost pad and Held for the other.
  NextFrame();
  SDL_JoystickDetachVirtual(0);
  NextFrame();
  EXPECT_EQ(KeysIn(Released, 0), "Bom");
  EXPECT_EQ(KeysIn(Held, 1), "Bom");
}

}  // namespace
}  // namespace ostrel_game
