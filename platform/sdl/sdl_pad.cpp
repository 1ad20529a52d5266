/*
 * Reads a pad into one common layout. A device is opened as a joystick and, where SDL has a
 * mapping for it, as a game controller too. `Read` prefers the controller, whose buttons are known
 * by their place; otherwise axes and buttons are passed on by number and corrected by the state
 * recorded at opening.
 */
#include "platform/sdl/sdl_pad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

// A third of the way, 10922 of 32767, turns an analogue trigger into a button.
constexpr int kTriggerPulled = SDL_JOYSTICK_AXIS_MAX / 3;
// High enough that a stick resting slightly off centre is not taken for a trigger.
constexpr std::int32_t kRestingAtAnEnd = kPadAxisRange * 9 / 10;

std::int32_t ScaleAxis(int value) {
  const auto scaled =
      std::lround(static_cast<double>(value) * kPadAxisRange / SDL_JOYSTICK_AXIS_MAX);
  // SDL's axes reach -32768, a little further than their maximum of 32767, so the low end could
  // overshoot.
  return std::clamp(static_cast<std::int32_t>(scaled), -kPadAxisRange, kPadAxisRange);
}

std::uint32_t HatAngle(bool up, bool right, bool down, bool left) {
  // Rows run from up to down, columns from left to right, in hundredths of a degree clockwise from
  // up. Up with right is row 0, column 2: 4500. Opposite directions cancel out, so left with right
  // alone reads as centred.
  constexpr std::uint32_t kAngles[3][3] = {
      {31500, 0, 4500}, {27000, kHatCentred, 9000}, {22500, 18000, 13500}};
  return kAngles[1 + down - up][1 + right - left];
}

PadSnapshot ReadController(SDL_GameController* pad) {
  const auto held = [pad](SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(pad, button) != 0;
  };
  const auto pulled = [pad](SDL_GameControllerAxis trigger) {
    return SDL_GameControllerGetAxis(pad, trigger) > kTriggerPulled;
  };
  const auto stick = [pad](SDL_GameControllerAxis axis) {
    return ScaleAxis(SDL_GameControllerGetAxis(pad, axis));
  };
  // The right stick's vertical axis goes to slot 5, and slots 3 and 4 stay 0. The triggers appear
  // as buttons 4 and 5.
  return {
      .axes = {stick(SDL_CONTROLLER_AXIS_LEFTX), stick(SDL_CONTROLLER_AXIS_LEFTY),
               stick(SDL_CONTROLLER_AXIS_RIGHTX), 0, 0, stick(SDL_CONTROLLER_AXIS_RIGHTY)},
      .hat = HatAngle(held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                      held(SDL_CONTROLLER_BUTTON_DPAD_DOWN), held(SDL_CONTROLLER_BUTTON_DPAD_LEFT)),
      // By default 3 confirms, 2 cancels, 5 fires and 9 pauses; the README has the whole table.
      .buttons = {held(SDL_CONTROLLER_BUTTON_Y), held(SDL_CONTROLLER_BUTTON_X),
                  held(SDL_CONTROLLER_BUTTON_B), held(SDL_CONTROLLER_BUTTON_A),
                  pulled(SDL_CONTROLLER_AXIS_TRIGGERLEFT), pulled(SDL_CONTROLLER_AXIS_TRIGGERRIGHT),
                  held(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
                  held(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), held(SDL_CONTROLLER_BUTTON_BACK),
                  held(SDL_CONTROLLER_BUTTON_START), held(SDL_CONTROLLER_BUTTON_LEFTSTICK),
                  held(SDL_CONTROLLER_BUTTON_RIGHTSTICK)}};
}

PadSnapshot ReadJoystick(SDL_Joystick* pad) {
  PadSnapshot state;
  // Axes beyond the snapshot's size are dropped, and those the device lacks keep their defaults;
  // the buttons below work alike.
  const int axes = std::min(SDL_JoystickNumAxes(pad), static_cast<int>(state.axes.size()));
  for (int i = 0; i < axes; ++i) state.axes[i] = ScaleAxis(SDL_JoystickGetAxis(pad, i));
  const int buttons = std::min(SDL_JoystickNumButtons(pad), static_cast<int>(state.buttons.size()));
  for (int i = 0; i < buttons; ++i) state.buttons[i] = SDL_JoystickGetButton(pad, i) != 0;
  if (SDL_JoystickNumHats(pad) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(pad, 0);
    // The `bool` parameters turn the mask bits into 0 or 1, which the table lookup relies on.
    state.hat =
        HatAngle(hat & SDL_HAT_UP, hat & SDL_HAT_RIGHT, hat & SDL_HAT_DOWN, hat & SDL_HAT_LEFT);
  }
  return state;
}

/// A trigger rests at one end of its axis and would read as held for ever, so it is measured from
/// there. X and Y are always a stick, even one the player is leaning on at start-up.
PadSnapshot WithTriggersCentred(PadSnapshot state, const PadSnapshot& atRest) {
  for (std::size_t axis = 2; axis < state.axes.size(); ++axis) {
    const std::int32_t rest = atRest.axes[axis];
    // With a range of 1000 and a rest at -1000, released gives 0 and fully pulled (1000 + 1000) /
    // 2 = 1000. Halving keeps the doubled travel within range.
    if (std::abs(rest) >= kRestingAtAnEnd) state.axes[axis] = (state.axes[axis] - rest) / 2;
  }
  return state;
}

}  // namespace

SdlPad::SdlPad(int deviceIndex)
    : joystick_(SDL_JoystickOpen(deviceIndex), SDL_JoystickClose),
      controller_(SDL_IsGameController(deviceIndex) ? SDL_GameControllerOpen(deviceIndex) : nullptr,
                  SDL_GameControllerClose) {
  if (!IsOpen()) return;
  // SDL reports the values of its last update, so the resting state has to be fetched before it is
  // recorded.
  SDL_JoystickUpdate();
  atStart_ = ReadJoystick(joystick_.get());
}

std::optional<PadSnapshot> SdlPad::Read() const {
  // An unplugged pad gives no snapshot, which sets it apart from one that is merely untouched.
  if (!SDL_JoystickGetAttached(joystick_.get())) return std::nullopt;
  if (controller_) return ReadController(controller_.get());
  return WithTriggersCentred(ReadJoystick(joystick_.get()), atStart_);
}

}  // namespace platform
