#pragma once

#include <cstdint>

#include "app/display_settings.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/geometry.h"
#include "platform/result.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

/// The angle of the pause and game-over menus' pinwheels. Shared by every stage of the run, so the
/// pinwheels turn on from where they were.
inline float MenuPinwheelAngle = 0;

/// A stage's pause menu, its game-over menu and its stage-clear banner. Either player's keys
/// drive the menus. The two menus share their window, their items, their cursor and its fade: a
/// game over that comes while the pause menu fades out goes on from that fade. The stage decides
/// when each opens and acts on what they choose.
class StageMenus {
 public:
  /// The items, from the top; the game-over menu offers only retry and quit.
  static constexpr std::int32_t kResume = 0;
  static constexpr std::int32_t kRetry = 1;
  static constexpr std::int32_t kQuit = 2;

  /// What a menu decided on a frame.
  enum class Choice { None, Resume, Retry, Quit };

  /// The pictures and sounds of both menus and the banner; E_FAIL at the first that cannot be
  /// loaded.
  [[nodiscard]] HResult LoadResources();
  /// For a start or a retry: no menu, no banner and the game-over title back in the middle. The
  /// cursor and its scale stay as they were.
  void Reset();

  /// On a play frame: opens the pause menu, its cursor on resume, when either player presses the
  /// pause key. True when it opened.
  bool OpenOnPauseKey();
  /// A frame of the open pause menu: it fades in and takes the keys. `Pose` resumes too.
  Choice UpdatePauseMenu();
  /// A play frame with no game over: the pause menu fades out after a resume.
  void FadeOutPauseMenu();

  /// Opens the game-over menu, its cursor on retry. It stays open until `Reset`.
  void OpenGameOverMenu();
  bool IsGameOver() const { return gameOver_; }
  /// A play frame of the game over: the title fades in alone, then rises, and only then the menu
  /// fades in and takes the keys.
  Choice UpdateGameOverMenu();

  /// A frame of the stage end.
  void FadeInBanner();

  /// Over the rest of the stage's screen, in a batch of its own.
  void Draw(platform::SpriteBatch& sprite);

  /// 0 resume, 1 retry, 2 quit.
  std::int32_t Cursor() const { return cursor_; }
  float CursorScale() const { return cursorScale_; }
  std::int32_t PauseDim() const { return pauseDim_; }
  std::int32_t MenuAlpha() const { return menuAlpha_; }
  std::int32_t GameOverFade() const { return gameOverFade_; }
  const platform::Vec3& GameOverTitlePosition() const { return gameOverTitlePosition_; }
  std::int32_t BannerAlpha() const { return bannerAlpha_; }

 private:
  /// The menus lie in front of the whole stage.
  static constexpr float kMenuDepth = 0.006f;
  static constexpr platform::Vec3 kScreenCentre{DisplayConfig::ScreenWidth * 0.5f,
                                                DisplayConfig::ScreenHeight * 0.5f, kMenuDepth};

  /// The cursor over the items from `first` to quit.
  void MoveCursor(std::int32_t first);
  /// A sound and the choice of the item under the cursor.
  Choice Decide() const;

  void DrawPauseMenu(platform::SpriteBatch& sprite);
  void DrawGameOverMenu(platform::SpriteBatch& sprite);
  void DrawMenuItems(platform::SpriteBatch& sprite, std::int32_t first, float top, float spacing);
  void DrawTitle(platform::SpriteBatch& sprite, const platform::Rect& source, float y,
                 std::int32_t alpha);
  /// The two pinwheels at both ends of the chosen item.
  void DrawMenuCursor(platform::SpriteBatch& sprite, const platform::Vec3& position, int offset);

  TextureHandle pauseWindow_;
  TextureHandle pinwheel_;
  SoundHandle selectSound_;
  SoundHandle decisionSound_;
  /// The pause menu's dimming.
  TextureHandle black_;
  /// The items, the game-over title and the banner.
  TextureHandle menuPicture_;

  bool gameOver_ = false;
  std::int32_t gameOverFade_ = 0;
  platform::Vec3 gameOverTitlePosition_ = kScreenCentre;
  std::int32_t bannerAlpha_ = 0;
  std::int32_t pauseDim_ = 0;
  std::int32_t menuAlpha_ = 0;
  float cursorScale_ = 1.0f;
  std::int32_t cursor_ = kResume;
};

}  // namespace ostrel_game
