// The drawing of the pause menu, the game-over menu and the stage-clear banner.
#include <array>

#include "app/batch.h"
#include "platform/color.h"
#include "platform/matrix.h"
#include "stage/stage_menus.h"

namespace ostrel_game {
namespace {

using platform::kWhite;
using platform::Rect;
using platform::Vec3;
using platform::WithAlpha;

constexpr float kWidth = DisplayConfig::ScreenWidth;
constexpr float kHeight = DisplayConfig::ScreenHeight;
constexpr std::int32_t kOpaque = 255;

// Of "pausemenu.png".
constexpr Rect MenuItem(int item) { return {0, 64 * item, 192, 64 * item + 64}; }
constexpr Rect kGameOverTitle{0, 192, 320, 256};
constexpr Rect kStageClearTitle{0, 256, 320, 320};
// Half of an item's 192 by 64 pixels, so that an item scales about its middle.
constexpr Vec3 kItemCentre{96, 32, 0};
constexpr Vec3 kTitleCentre{160, 32, 0};
// Draws the 320 by 64 titles at 960 by 192.
constexpr float kTitleScale = 3;
constexpr Vec3 kWindowCentre{194, 138, 0};
/// Where the game-over menu's window and items stand, under its title.
constexpr float kGameOverWindowY = 500;
// Retry stands at 450 and quit, one spacing lower, at 534.
constexpr float kGameOverFirstItemY = 450;
constexpr float kGameOverItemSpacing = 84;
// Measured from the middle of the screen, the three items stand at -70, -6 and 58.
constexpr float kPauseFirstItemOffset = -70;
constexpr float kPauseItemSpacing = 64;

constexpr Vec3 kPinwheelCentre{63, 63, 0};
constexpr float kPinwheelScale = 0.35f;
constexpr float kPinwheelTurn = 0.35f;
/// The pinwheels of each item sit at both of its ends.
constexpr std::array<int, 3> kPinwheelOffsets = {80, 120, 135};

}  // namespace

void StageMenus::Draw(platform::SpriteBatch& sprite) {
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  sprite.SetTransform({});
  // The alpha decides rather than an open flag, so the menu stays visible while it fades out after
  // a resume.
  if (!gameOver_ && menuAlpha_ > 0) DrawPauseMenu(sprite);
  if (gameOver_) DrawGameOverMenu(sprite);
  if (bannerAlpha_ > 0) DrawTitle(sprite, kStageClearTitle, kHeight * 0.5f, bannerAlpha_);
  sprite.End();
}

void StageMenus::DrawPauseMenu(platform::SpriteBatch& sprite) {
  // When a full menu fades out, the dim of 120 is gone after six steps of 20, while the menu's
  // 255, falling by 42, is still at 3.
  if (pauseDim_ > 0)
    sprite.Draw(black_.Get(), {}, {}, {0, 0, kMenuDepth}, WithAlpha(kWhite, pauseDim_));
  sprite.Draw(pauseWindow_.Get(), {}, kWindowCentre, kScreenCentre, WithAlpha(kWhite, menuAlpha_));
  // The items share the window's depth, so the window is sent out first rather than left to the
  // sort.
  sprite.Flush();
  DrawMenuItems(sprite, kResume, kHeight * 0.5f + kPauseFirstItemOffset, kPauseItemSpacing);
}

void StageMenus::DrawGameOverMenu(platform::SpriteBatch& sprite) {
  DrawTitle(sprite, kGameOverTitle, gameOverTitlePosition_.y, gameOverFade_);
  // Until the title has faded in, `menuAlpha_` may still hold what a fading pause menu left, which
  // must not show here.
  if (gameOverFade_ < kOpaque) return;
  sprite.Draw(pauseWindow_.Get(), {}, kWindowCentre, {kWidth * 0.5f, kGameOverWindowY, kMenuDepth},
              WithAlpha(kWhite, menuAlpha_));
  sprite.Flush();
  DrawMenuItems(sprite, kRetry, kGameOverFirstItemY, kGameOverItemSpacing);
}

void StageMenus::DrawMenuItems(platform::SpriteBatch& sprite, std::int32_t first, float top,
                               float spacing) {
  for (std::int32_t item = first; item <= kQuit; ++item) {
    // Counted from `first`, so that the game-over menu's retry takes the top row.
    const Vec3 position{kWidth * 0.5f, top + spacing * static_cast<float>(item - first),
                        kMenuDepth};
    platform::Matrix transform = platform::MatrixTranslation(position.x, position.y, position.z);
    if (item == cursor_) {
      // Comes before the item's own `SetTransform`, since the pinwheels leave their transform set.
      DrawMenuCursor(sprite, position, kPinwheelOffsets[item]);
      // Scales about the item's centre first and moves it to its row after, so the row stays put
      // while the item grows.
      transform = platform::MatrixScaling(cursorScale_, cursorScale_, 1) * transform;
    }
    sprite.SetTransform(transform);
    sprite.Draw(menuPicture_.Get(), MenuItem(item), kItemCentre, {}, WithAlpha(kWhite, menuAlpha_));
    sprite.SetTransform({});
  }
}

void StageMenus::DrawTitle(platform::SpriteBatch& sprite, const Rect& source, float y,
                           std::int32_t alpha) {
  sprite.SetTransform(platform::MatrixScaling(kTitleScale, kTitleScale, 1) *
                      platform::MatrixTranslation(kWidth * 0.5f, y, kMenuDepth));
  sprite.Flush();
  sprite.Draw(menuPicture_.Get(), source, kTitleCentre, {}, WithAlpha(kWhite, alpha));
  sprite.SetTransform({});
}

void StageMenus::DrawMenuCursor(platform::SpriteBatch& sprite, const Vec3& position, int offset) {
  // Turns once a call, not once a pinwheel, so both show the same angle, and the speed follows the
  // rate of drawing.
  MenuPinwheelAngle -= kPinwheelTurn;
  const platform::Matrix turn = platform::MatrixScaling(kPinwheelScale, kPinwheelScale, 1) *
                                platform::MatrixRotationZ(MenuPinwheelAngle);
  // Retry's offset of 120 puts them 120 pixels left and right of the middle.
  for (const float x :
       {position.x - static_cast<float>(offset), position.x + static_cast<float>(offset)}) {
    sprite.SetTransform(turn * platform::MatrixTranslation(x, position.y, position.z));
    sprite.Draw(pinwheel_.Get(), {}, kPinwheelCentre, {}, WithAlpha(kWhite, menuAlpha_));
  }
}

}  // namespace ostrel_game
