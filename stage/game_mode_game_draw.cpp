// The drawing of a stage: one view per player, then the screen's overlays.
#include <array>
#include <optional>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/characters/character_base.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/items/object_manager.h"
#include "app/batch.h"
#include "app/display_settings.h"
#include "stage/field/field_map.h"
#include "stage/game_mode_game_base.h"
#include "stage/hud/stage_view.h"
#include "stage/radar/radar.h"

namespace ostrel_game {
namespace {

using platform::kWhite;
using platform::Rect;
using platform::Vec3;
using platform::WithAlpha;

constexpr int kWidth = DisplayConfig::ScreenWidth;
constexpr int kHeight = DisplayConfig::ScreenHeight;
constexpr float kMenuDepth = 0.006f;
constexpr float kDeathFadeDepth = 0.03f;
constexpr std::int32_t kOpaque = 255;

// Of "pausemenu.png".
constexpr Rect MenuItem(int item) { return {0, 64 * item, 192, 64 * item + 64}; }
constexpr Rect kGameOverTitle{0, 192, 320, 256};
constexpr Rect kStageClearTitle{0, 256, 320, 320};
constexpr Vec3 kItemCentre{96, 32, 0};
constexpr Vec3 kTitleCentre{160, 32, 0};
constexpr float kTitleScale = 3;
constexpr Vec3 kWindowCentre{194, 138, 0};
/// Where the game-over menu's window and items stand, under its title.
constexpr float kGameOverWindowY = 500;
constexpr float kGameOverFirstItemY = 450;
constexpr float kGameOverItemSpacing = 84;
constexpr float kPauseFirstItemOffset = -70;
constexpr float kPauseItemSpacing = 64;

constexpr Vec3 kPinwheelCentre{63, 63, 0};
constexpr float kPinwheelScale = 0.35f;
constexpr float kPinwheelTurn = 0.35f;
/// The pinwheels of each item sit at both of its ends.
constexpr std::array<int, 3> kPinwheelOffsets = {80, 120, 135};

}  // namespace

void GameModeGameBase::Draw(platform::SpriteBatch& sprite, platform::Font& /*font*/) {
  for (std::size_t player = 0; player < players_.size(); ++player) {
    DrawView(sprite, static_cast<int>(player));
  }
  if (twoPlayers_) device_->SetViewport({0, 0, kWidth, kHeight});
  radar_->DrawFrame(sprite);
  for (const auto& gauge : hpGauges_) {
    if (gauge) gauge->Draw(sprite);
  }
  weaponStatus_.Draw(sprite);
  DrawDeathFades(sprite);
  DrawStageOverlay(sprite);
  DrawMenus(sprite);
}

void GameModeGameBase::DrawView(platform::SpriteBatch& sprite, int playerIndex) {
  const StageView view = ComputeStageView(*players_[playerIndex], playerIndex, twoPlayers_);
  const platform::Matrix& matrix = view.matrix;
  const Rect& cells = view.cells;
  // With one player the viewport stays the whole picture; with two it clips each half.
  if (twoPlayers_) device_->SetViewport(view.viewport);

  field_->DrawChips(sprite, matrix, cells.left, cells.top, cells.right, cells.bottom,
                    view.viewport);
  objects_->Draw(sprite, matrix);
  for (const auto& group : enemies_->Groups()) group->Draw(cells, sprite, matrix);
  DrawBeforeCharacters(sprite, matrix);
  for (const auto& player : players_) player->Draw(sprite, matrix);
  characterBullets_->Draw(sprite, matrix);
  enemyBullets_->Draw(sprite, matrix);
  DrawAfterBullets(sprite, matrix);
  field_->DrawFrontChips(sprite, matrix, cells.left, cells.top, cells.right, cells.bottom,
                         view.viewport);
  enemies_->DrawSpawnObjects(cells, sprite, matrix);
  for (const auto& player : players_) player->DrawFrontEffect(sprite, matrix);
  DrawEffectsInView(cells, *effects_, sprite, matrix);
  reloadGauge_.Draw(playerIndex, matrix, sprite);
  radar_->DrawMarkers(playerIndex, matrix, sprite);
}

void GameModeGameBase::DrawDeathFades(platform::SpriteBatch& sprite) {
  const Rect half{0, 0, kWidth / 2, kHeight};
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  sprite.SetTransform({});
  // A player who is down darkens only their own half, or the whole screen when alone.
  if (deathCounters_[0] > 0) {
    sprite.Draw(black_.Get(), twoPlayers_ ? std::optional<Rect>{half} : std::nullopt, {},
                {0, 0, kDeathFadeDepth}, WithAlpha(kWhite, deathCounters_[0]));
  }
  if (twoPlayers_ && deathCounters_[1] > 0) {
    sprite.Draw(black_.Get(), half, {}, {kWidth / 2.0f, 0, kDeathFadeDepth},
                WithAlpha(kWhite, deathCounters_[1]));
  }
  sprite.End();
}

void GameModeGameBase::DrawMenus(platform::SpriteBatch& sprite) {
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  sprite.SetTransform({});
  if (!gameOver_ && menuAlpha_ > 0) {
    if (pauseDim_ > 0)
      sprite.Draw(black_.Get(), {}, {}, {0, 0, kMenuDepth}, WithAlpha(kWhite, pauseDim_));
    sprite.Draw(pauseWindow_.Get(), {}, kWindowCentre, menuPosition_,
                WithAlpha(kWhite, menuAlpha_));
    sprite.Flush();
    DrawMenuItems(sprite, 0, kHeight * 0.5f + kPauseFirstItemOffset, kPauseItemSpacing);
  }
  if (gameOver_) {
    DrawTitle(sprite, kGameOverTitle, gameOverTitlePosition_.y, gameOverFade_);
    if (gameOverFade_ >= kOpaque) {
      sprite.Draw(pauseWindow_.Get(), {}, kWindowCentre,
                  {kWidth * 0.5f, kGameOverWindowY, kMenuDepth}, WithAlpha(kWhite, menuAlpha_));
      sprite.Flush();
      DrawMenuItems(sprite, 1, kGameOverFirstItemY, kGameOverItemSpacing);
    }
  }
  if (bannerAlpha_ > 0) DrawTitle(sprite, kStageClearTitle, kHeight * 0.5f, bannerAlpha_);
  sprite.End();
}

void GameModeGameBase::DrawMenuItems(platform::SpriteBatch& sprite, std::int32_t first, float top,
                                     float spacing) {
  for (std::int32_t item = first; item <= 2; ++item) {
    const Vec3 position{kWidth * 0.5f, top + spacing * static_cast<float>(item - first),
                        kMenuDepth};
    platform::Matrix transform = platform::MatrixTranslation(position.x, position.y, position.z);
    if (item == cursor_) {
      DrawMenuCursor(sprite, position, kPinwheelOffsets[item]);
      transform = platform::MatrixScaling(cursorScale_, cursorScale_, 1) * transform;
    }
    sprite.SetTransform(transform);
    sprite.Draw(menuPicture_.Get(), MenuItem(item), kItemCentre, {}, WithAlpha(kWhite, menuAlpha_));
    sprite.SetTransform({});
  }
}

void GameModeGameBase::DrawTitle(platform::SpriteBatch& sprite, const Rect& source, float y,
                                 std::int32_t alpha) {
  sprite.SetTransform(platform::MatrixScaling(kTitleScale, kTitleScale, 1) *
                      platform::MatrixTranslation(kWidth * 0.5f, y, kMenuDepth));
  sprite.Flush();
  sprite.Draw(menuPicture_.Get(), source, kTitleCentre, {}, WithAlpha(kWhite, alpha));
  sprite.SetTransform({});
}

void GameModeGameBase::DrawMenuCursor(platform::SpriteBatch& sprite, const Vec3& position,
                                      int offset) {
  MenuPinwheelAngle -= kPinwheelTurn;
  const platform::Matrix turn = platform::MatrixScaling(kPinwheelScale, kPinwheelScale, 1) *
                                platform::MatrixRotationZ(MenuPinwheelAngle);
  for (const float x :
       {position.x - static_cast<float>(offset), position.x + static_cast<float>(offset)}) {
    sprite.SetTransform(turn * platform::MatrixTranslation(x, position.y, position.z));
    sprite.Draw(pinwheel_.Get(), {}, kPinwheelCentre, {}, WithAlpha(kWhite, menuAlpha_));
  }
}

}  // namespace ostrel_game
