#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/difficulty.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/font.h"

namespace ostrel_game {

inline constexpr std::array<std::string_view, kDifficultyCount> DifficultyNames = {
    "かんたん", "ふつう", "むずい", "すごくむずい", "じごく"};

struct DifficultyWindowState {
  bool open = false;
  bool animating = false;
  bool closing = false;
  /// Of the whole window, about its top-left corner; the names show only at 1.
  float scale = 0;
  float arrowOffset = 0;
  bool arrowGoingLeft = false;
};

/// The one difficulty selector, shared by the title and the main menu. It only chooses: its owner
/// opens it on a first `Decision`, feeds it input while it is open, confirms on a second
/// `Decision` and resets it when handing over to the next mode.
class DifficultyWindow {
 public:
  /// Both owners call it: a handle that is already set counts as loaded.
  [[nodiscard]] static HResult LoadResources();

  /// One step of growing; the owner calls it once, and `Update` goes on with it.
  static void Open();
  /// One step of shrinking.
  static void Close();
  /// One player's keys and one step of the animation; only while the window is open.
  static void Update(int player);
  /// Draws nothing while the window is closed.
  static void Draw(platform::SpriteBatch& sprite, platform::Font& font);

  /// Shut, and back on the default difficulty, for the next visit.
  static void Reset();
  /// As at the start of the game: also the arrow's swing, which a visit otherwise goes on with.
  static void ResetForNewRun();

  static bool IsOpen() { return state_.open; }
  /// The row the window points at: its owner starts its stage at this difficulty on confirming.
  static std::int32_t Cursor() { return cursor_; }
  static const DifficultyWindowState& State() { return state_; }

 private:
  static void DrawNames(platform::SpriteBatch& sprite, platform::Font& font);

  /// One window for the title and the main menu alike, for as long as the game runs: the arrow
  /// swings on from one visit to the next; `Reset` puts the cursor back for each visit.
  static inline DifficultyWindowState state_;
  static inline std::int32_t cursor_ = 1;
  static inline TextureHandle window_;
  static inline TextureHandle arrow_;
  static inline SoundHandle decision_;
  static inline SoundHandle cancel_;
  static inline SoundHandle select_;
};

}  // namespace ostrel_game
