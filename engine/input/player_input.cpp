/*
 * Merges keyboard, mouse and pad into one answer per logical key. The player's key set gives a pad
 * code, whose state is read first; for player 0 it then goes last in a list of fixed keys and
 * mouse buttons, or competes with the mouse motion for turning. Nothing is kept here between
 * calls.
 */
#include "engine/input/player_input.h"

#include <initializer_list>

#include "engine/input/key_config.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"

namespace ostrel_game {
namespace {

using platform::ScanCode;

constexpr double kTurnPerMouseUnit = 0.06;

/// The last source answers whatever its state: a stick has an amount long before it is down.
KeyInput FirstActive(std::initializer_list<KeyInput> sources) {
  // Order decides: the first source that is not `Up` hides the later ones, even one with a larger
  // amount.
  for (const KeyInput& source : sources) {
    if (source.state != KeyState::Up) return source;
  }
  // Needs a list that is not empty; each caller puts the pad last, so a half-pushed stick keeps
  // its amount.
  return *std::rbegin(sources);
}

/// The mouse or the pad, whichever pushes harder towards `sign`.
KeyInput Turn(int sign, const KeyInput& pad) {
  const auto mouse = static_cast<float>(GetMouseMotionX() * kTurnPerMouseUnit * sign);
  // 20 units to the right make 1.2 for `sign` 1, which beats a full stick; for -1 they make -1.2
  // and the pad answers alone. A tie goes to the mouse.
  return mouse > 0 && mouse >= pad.amount ? KeyInput{KeyState::Held, mouse} : pad;
}

KeyInput WithKeyboardAndMouse(LogicalKey key, const KeyInput& pad) {
  switch (key) {
    case LogicalKey::Decision:
      return FirstActive(
          {GetKeyState(ScanCode::Enter), GetMouseButtonState(kLeftMouseButton), pad});
    case LogicalKey::Cancel:
      return FirstActive({GetKeyState(ScanCode::Backspace), GetKeyState(ScanCode::Escape),
                          GetMouseButtonState(kRightMouseButton), pad});
    case LogicalKey::Shot:
      return FirstActive({GetMouseButtonState(kLeftMouseButton), pad});
    case LogicalKey::Bom:
      return FirstActive({GetMouseButtonState(kRightMouseButton), pad});
    case LogicalKey::Acsion:
      return pad;
    case LogicalKey::Dogi:
      return FirstActive({GetKeyState(ScanCode::Space), GetKeyState(ScanCode::LeftShift), pad});
    case LogicalKey::Reload:
      return FirstActive({GetKeyState(ScanCode::R), pad});
    case LogicalKey::ViewLeft:
      return Turn(-1, pad);
    case LogicalKey::ViewRight:
      return Turn(1, pad);
    case LogicalKey::Pose:
      return FirstActive({GetKeyState(ScanCode::Escape), pad});
    case LogicalKey::ButtonUp:
      return FirstActive({GetKeyState(ScanCode::W), GetKeyState(ScanCode::Up), pad});
    case LogicalKey::ButtonDown:
      return FirstActive({GetKeyState(ScanCode::S), GetKeyState(ScanCode::Down), pad});
    case LogicalKey::ButtonLeft:
      return FirstActive({GetKeyState(ScanCode::A), GetKeyState(ScanCode::Left), pad});
    case LogicalKey::ButtonRight:
      return FirstActive({GetKeyState(ScanCode::D), GetKeyState(ScanCode::Right), pad});
  }
  return pad;
}

}  // namespace

KeyInput GetPlayerKeyState(LogicalKey key, int player) {
  const auto index = static_cast<int>(key);
  if (index < 0 || index >= kLogicalKeyCount || player < 0 || player >= kPlayerCount) return {};
  // The player number doubles as the pad number.
  const KeyInput pad = GetPadCodeState(ActiveKeySets[player][index], player);
  return player == 0 ? WithKeyboardAndMouse(key, pad) : pad;
}

}  // namespace ostrel_game
