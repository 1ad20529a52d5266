#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// PC scan codes: they name a key's place on the keyboard, whatever its layout.
enum class ScanCode : std::uint8_t {
  Escape = 1,
  Backspace = 14,
  W = 17,
  R = 19,
  Enter = 28,
  A = 30,
  S = 31,
  D = 32,
  LeftShift = 42,
  Space = 57,
  Up = 200,
  Left = 203,
  Right = 205,
  Down = 208,
};

struct KeyEvent {
  ScanCode key;
  bool down;
};

struct MouseSnapshot {
  /// Motion since the previous read.
  std::int32_t x = 0;
  std::int32_t y = 0;
  /// Left, right, middle, then the side buttons.
  std::array<bool, 8> buttons{};
};

inline constexpr std::int32_t kPadAxisRange = 1000;
inline constexpr std::uint32_t kHatCentred = 0xFFFFFFFF;

/// The default is a pad at rest.
struct PadSnapshot {
  /// X, Y, Z, X rotation, Y rotation, Z rotation, each within ±`kPadAxisRange`.
  std::array<std::int32_t, 6> axes{};
  /// Hundredths of a degree, clockwise from up.
  std::uint32_t hat = kHatCentred;
  std::array<bool, 32> buttons{};
};

class InputSource {
 public:
  virtual ~InputSource() = default;

  /// Every press and release since the previous call, in order and without auto-repeat.
  virtual std::vector<KeyEvent> ReadKeyEvents() = 0;
  virtual MouseSnapshot ReadMouse() = 0;

  /// Opens the pads attached now and returns their number.
  virtual int OpenPads() = 0;
  /// Nothing once the pad is unplugged.
  virtual std::optional<PadSnapshot> ReadPad(int pad) = 0;
  virtual void ClosePads() = 0;
};

}  // namespace platform
