#include "stage/stage_menus.h"

#include <algorithm>

#include "engine/input/player_input.h"

namespace ostrel_game {
namespace {

constexpr std::int32_t kOpaque = 255;
constexpr std::int32_t kPauseDimMax = 120;
constexpr std::int32_t kPauseDimStep = 20;
constexpr std::int32_t kMenuAlphaStep = 42;
constexpr float kCursorScaleMax = 1.3f;
constexpr float kCursorScaleStep = 0.08f;
constexpr std::int32_t kFadeStep = 3;
/// Where the game-over title settles once its menu has appeared.
constexpr float kGameOverTitleY = 200;

bool PressedByEither(LogicalKey key) { return JustPressed(key, 0) || JustPressed(key, 1); }

}  // namespace

HResult StageMenus::LoadResources() {
  // The dark of the pause covers the screen at its own size, as do the death fades and the
  // conversations' backdrop of the same picture.
  if (Failed(LoadPictures({{&black_, "data/texture/black_back.png", platform::MipChain::None},
                           {&menuPicture_, "data/texture/pausemenu.png"},
                           {&pauseWindow_, "data/texture/pausemenu_window.png"},
                           {&pinwheel_, "data/texture/kazaguruma.png"}}))) {
    return E_FAIL;
  }
  return LoadSounds(
      {{&selectSound_, "data/sound/Select.wav"}, {&decisionSound_, "data/sound/Decision.wav"}});
}

void StageMenus::Reset() {
  gameOver_ = false;
  pauseDim_ = menuAlpha_ = gameOverFade_ = bannerAlpha_ = 0;
  // Back to the middle, so that the title slides up again after a retry.
  gameOverTitlePosition_ = kScreenCentre;
}

void StageMenus::MoveCursor(std::int32_t first) {
  const bool up = PressedByEither(LogicalKey::ButtonUp);
  const bool down = PressedByEither(LogicalKey::ButtonDown);
  if (up) {
    selectSound_.Play();
    cursor_ = cursor_ - 1 < first ? kQuit : cursor_ - 1;
    cursorScale_ = 1.0f;
  }
  if (down) {
    selectSound_.Play();
    cursor_ = cursor_ + 1 > kQuit ? first : cursor_ + 1;
    cursorScale_ = 1.0f;
  }
}

StageMenus::Choice StageMenus::Decide() const {
  decisionSound_.Play();
  switch (cursor_) {
    case kResume:
      return Choice::Resume;
    case kRetry:
      return Choice::Retry;
    default:
      return Choice::Quit;
  }
}

bool StageMenus::OpenOnPauseKey() {
  if (!PressedByEither(LogicalKey::Pose)) return false;
  cursor_ = kResume;
  cursorScale_ = 1.0f;
  return true;
}

StageMenus::Choice StageMenus::UpdatePauseMenu() {
  if (pauseDim_ < kPauseDimMax) pauseDim_ += kPauseDimStep;
  if (menuAlpha_ < kOpaque) menuAlpha_ = std::min(menuAlpha_ + kMenuAlphaStep, kOpaque);
  if (cursorScale_ < kCursorScaleMax) {
    cursorScale_ = std::min(cursorScale_ + kCursorScaleStep, kCursorScaleMax);
  }
  MoveCursor(kResume);
  // The decision outweighs a pause key pressed on the same frame.
  const bool resumed = PressedByEither(LogicalKey::Pose);
  if (PressedByEither(LogicalKey::Decision)) return Decide();
  return resumed ? Choice::Resume : Choice::None;
}

void StageMenus::FadeOutPauseMenu() {
  pauseDim_ = std::max(pauseDim_ - kPauseDimStep, 0);
  menuAlpha_ = std::max(menuAlpha_ - kMenuAlphaStep, 0);
}

void StageMenus::OpenGameOverMenu() {
  gameOver_ = true;
  cursor_ = kRetry;
}

StageMenus::Choice StageMenus::UpdateGameOverMenu() {
  gameOverFade_ = std::min(gameOverFade_ + kFadeStep, kOpaque);
  // The title stands alone until it has faded in.
  if (gameOverFade_ < kOpaque) return Choice::None;
  gameOverTitlePosition_.y += (kGameOverTitleY - gameOverTitlePosition_.y) * 0.5f;
  menuAlpha_ = std::min(menuAlpha_ + kMenuAlphaStep, kOpaque);
  cursorScale_ = std::min(cursorScale_ + kCursorScaleStep, kCursorScaleMax);
  MoveCursor(kRetry);
  return PressedByEither(LogicalKey::Decision) ? Decide() : Choice::None;
}

void StageMenus::FadeInBanner() { bannerAlpha_ = std::min(bannerAlpha_ + kFadeStep, kOpaque); }

}  // namespace ostrel_game
