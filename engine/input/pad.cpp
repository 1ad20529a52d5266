/*
 * Turns raw pad snapshots into key states and axis amounts. `UpdatePadDevices` moves each pad's
 * reading into `previous` and stores a new one; the queries compare the two or measure the current
 * one, changing nothing. `GetPadCodeState` takes configured codes and passes each range on to the
 * button, hat or axis query.
 */
#include "engine/input/pad.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace ostrel_game {
namespace {

using platform::PadSnapshot;

constexpr PadCode kFirstPovCode = 32;
constexpr PadCode kFirstAxisCode = 36;
constexpr PadCode kCodeCount = 48;
constexpr std::int32_t kDeadZone = 250;
constexpr std::int32_t kAxisDown = 750;

struct PadDevice {
  PadSnapshot current;
  PadSnapshot previous;
};

struct PadDevices {
  platform::InputSource* source = nullptr;
  std::vector<PadDevice> devices;
};

constinit PadDevices pads;

const PadDevice& DeviceOf(int pad) {
  // Answers for a pad number out of range, so no query needs its own check; static, because a
  // reference to it is returned.
  static constexpr PadDevice kAtRest;
  return pad >= 0 && pad < std::ssize(pads.devices) ? pads.devices[pad] : kAtRest;
}

template <class IsDown>
KeyState StateOf(int pad, IsDown isDown) {
  const PadDevice& device = DeviceOf(pad);
  return KeyStateOf(isDown(device.current), isDown(device.previous));
}

KeyInput GetAxisHalf(int pad, int axis, int sign) {
  const auto isDown = [=](const PadSnapshot& state) {
    return sign * state.axes[axis] >= kAxisDown;
  };
  return {StateOf(pad, isDown),
          std::max(0.0f, static_cast<float>(sign) * GetPadAxisValue(pad, axis))};
}

}  // namespace

void InitPadDevices(platform::InputSource& source) {
  pads = {&source, std::vector<PadDevice>(source.OpenPads())};
}

void ReleasePadDevices() {
  if (pads.source) pads.source->ClosePads();
  pads = {};
}

void UpdatePadDevices() {
  for (int pad = 0; pad < std::ssize(pads.devices); ++pad) {
    PadDevice& device = pads.devices[pad];
    // The old reading moves to `previous` even when the pad is gone, so a button held until then
    // still shows as down before and up now.
    device.previous =
        std::exchange(device.current, pads.source->ReadPad(pad).value_or(PadSnapshot{}));
  }
}

KeyState GetPadButtonState(int pad, int button) {
  if (button < 0 || button >= kFirstPovCode) return KeyState::Up;
  return StateOf(pad, [button](const PadSnapshot& state) { return state.buttons[button]; });
}

KeyState GetPadPovState(int pad, PovDirection direction) {
  // A diagonal counts for both of its directions.
  static constexpr std::uint32_t kAngles[4][3] = {
      {13500, 18000, 22500}, {31500, 0, 4500}, {22500, 27000, 31500}, {4500, 9000, 13500}};
  const auto& angles = kAngles[static_cast<int>(direction)];
  return StateOf(pad, [&angles](const PadSnapshot& state) {
    return std::ranges::find(angles, state.hat) != std::end(angles);
  });
}

float GetPadAxisValue(int pad, int axis) {
  const auto& axes = DeviceOf(pad).current.axes;
  if (axis < 0 || axis >= std::ssize(axes)) return 0;
  // Subtracting the clamped part leaves 0 inside the dead zone and starts from 0 at its edge: 600
  // gives 350, -600 gives -350, 100 gives 0.
  const std::int32_t beyondDeadZone = axes[axis] - std::clamp(axes[axis], -kDeadZone, kDeadZone);
  const float value = static_cast<float>(beyondDeadZone) / (platform::kPadAxisRange - kDeadZone);
  return std::clamp(value, -1.0f, 1.0f);
}

KeyInput GetPadCodeState(PadCode code, int pad) {
  if (code >= kCodeCount) return {};
  if (code >= kFirstAxisCode) {
    // Code 39 is 3 past the first axis code: axis 3 / 2 = 1 and, being odd, its negative half.
    return GetAxisHalf(pad, (code - kFirstAxisCode) / 2, code % 2 == 0 ? 1 : -1);
  }
  if (code >= kFirstPovCode) {
    return ButtonInput(GetPadPovState(pad, static_cast<PovDirection>(code - kFirstPovCode)));
  }
  // Negative codes land here too and come back as `Up`.
  return ButtonInput(GetPadButtonState(pad, code));
}

}  // namespace ostrel_game
