/*
 * Grows a list of difficulties from nothing to full size, moves a cursor over it and shrinks it
 * again on cancel. `Open` and `Close` each do one step; while the animating flag is set, `Update`
 * goes on with one of them, chosen by the closing flag. The state is static, so the screens that
 * use the window share its cursor and scale.
 */
#include "frontend/difficulty_window.h"

#include "engine/input/player_input.h"
#include "frontend/menu_text.h"
#include "platform/matrix.h"

namespace ostrel_game {
namespace {

constexpr float kStep = 0.1f;
constexpr float kLeft = 400;
constexpr float kTop = 110;
constexpr float kNamesX = 500;
constexpr float kFirstRowY = 200;
constexpr float kRowSpacing = 70;
constexpr float kArrowSwing = 10;
constexpr float kArrowSpeed = 3;
constexpr float kTextScale = 0.5f;

float RowY(int row) { return kFirstRowY + kRowSpacing * static_cast<float>(row); }

}  // namespace

HResult DifficultyWindow::LoadResources() {
  if (Failed(window_.Load("data/texture/SelectDifficultyWindow.png")) ||
      Failed(arrow_.Load("data/texture/arrow.png")) ||
      Failed(decision_.Load("data/sound/Decision.wav")) ||
      Failed(cancel_.Load("data/sound/Cancel.wav")) ||
      Failed(select_.Load("data/sound/Select.wav"))) {
    return E_FAIL;
  }
  return S_OK;
}

void DifficultyWindow::Open() {
  state_.open = true;
  state_.animating = true;
  if (state_.scale < 1) {
    state_.scale += kStep;
    // Ten steps of 0.1 in float come to just over 1, so the tenth is clamped to exactly 1, the
    // value `Draw` tests for.
    if (state_.scale > 1) {
      state_.scale = 1;
      state_.animating = false;
    }
  } else {
    state_.animating = false;
  }
}

void DifficultyWindow::Close() {
  if (state_.scale > 0) {
    state_.scale -= kStep;
    // Landing on exactly 0 still returns here; the next call skips the block and shuts the window.
    if (state_.scale >= 0) return;
    state_.scale = 0;
  }
  state_.open = false;
  state_.animating = false;
  state_.closing = false;
}

void DifficultyWindow::Update(int player) {
  // From 0 the arrow goes 3, 6, 9, 12 and turns there, the first step past 10, then runs down to
  // -12.
  state_.arrowOffset += state_.arrowGoingLeft ? -kArrowSpeed : kArrowSpeed;
  if (!state_.arrowGoingLeft && state_.arrowOffset >= kArrowSwing) state_.arrowGoingLeft = true;
  if (state_.arrowGoingLeft && state_.arrowOffset <= -kArrowSwing) state_.arrowGoingLeft = false;

  if (JustPressed(LogicalKey::ButtonUp, player) && cursor_ - 1 >= 0) {
    --cursor_;
    select_.Play();
  }
  if (JustPressed(LogicalKey::ButtonDown, player) && cursor_ + 1 < kDifficultyCount) {
    ++cursor_;
    select_.Play();
  }
  if (JustPressed(LogicalKey::Cancel, player)) {
    cancel_.Play();
    state_.closing = true;
    // Set again because it went off at full size; without it the step below would not run and the
    // window would stay.
    state_.animating = true;
  }
  if (state_.open && state_.animating) {
    if (state_.closing) {
      Close();
    } else {
      Open();
    }
  }
}

void DifficultyWindow::Draw(platform::SpriteBatch& sprite, platform::Font& font) {
  if (!state_.open) return;
  sprite.SetTransform(platform::MatrixScaling(state_.scale, state_.scale, 1) *
                      platform::MatrixTranslation(kLeft, kTop, 0));
  sprite.Draw(window_.Get(), {}, {}, {0, 0, 0.09f}, platform::kWhite);
  // The names have fixed screen positions that ignore the scale, so they would not fit a window
  // still growing.
  if (state_.scale == 1) DrawNames(sprite, font);
  sprite.SetTransform({});
}

void DifficultyWindow::DrawNames(platform::SpriteBatch& sprite, platform::Font& font) {
  const platform::Matrix half = platform::MatrixScaling(kTextScale, kTextScale, 1);
  sprite.SetTransform(
      half * platform::MatrixTranslation(kNamesX - 20 + state_.arrowOffset, RowY(cursor_) + 12, 0));
  sprite.Draw(arrow_.Get(), {}, {42, 62.5f, 0}, {0, 0, 0.04f}, platform::kWhite);
  for (int row = 0; row < kDifficultyCount; ++row) {
    DrawMenuText(sprite, font, DifficultyNames[row], {kNamesX, RowY(row), 0.01f, kTextScale}, {},
                 platform::DT_NOCLIP);
  }
}

void DifficultyWindow::Reset() {
  state_.open = false;
  state_.animating = false;
  state_.closing = false;
  state_.scale = 0;
  cursor_ = 1;
}

void DifficultyWindow::ResetForNewRun() {
  state_ = {};
  cursor_ = 1;
}

}  // namespace ostrel_game
