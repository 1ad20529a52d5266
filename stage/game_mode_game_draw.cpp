// The drawing of a stage: one view per player, then the screen's overlays.
#include <optional>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/characters/character_base.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/items/object_manager.h"
#include "app/batch.h"
#include "app/display_settings.h"
#include "platform/color.h"
#include "stage/field/field_map.h"
#include "stage/game_mode_game_base.h"
#include "stage/hud/stage_view.h"
#include "stage/radar/radar.h"

namespace ostrel_game {
namespace {

using platform::Rect;

// These two are whole numbers for the viewports and source rectangles; the right half's left edge
// is worked out from kWidth as a float in DrawDeathFades.
constexpr int kWidth = DisplayConfig::ScreenWidth;
constexpr int kHeight = DisplayConfig::ScreenHeight;
constexpr float kDeathFadeDepth = 0.03f;

}  // namespace

// Call order is the layering: every view is finished before the shared displays, and the menus
// come last, after the fades and the stage overlay.
void GameModeGameBase::Draw(platform::SpriteBatch& sprite, platform::Font& /*font*/) {
  for (std::size_t player = 0; player < players_.size(); ++player) {
    DrawView(sprite, static_cast<int>(player));
  }
  // The last view left the viewport on its own half, so without this the radar frame, gauges and
  // menus would be clipped to that half.
  if (setup_.twoPlayers) device_->SetViewport({0, 0, kWidth, kHeight});
  radar_->DrawFrame(sprite);
  // A slot without a gauge is skipped.
  for (const auto& gauge : hpGauges_) {
    if (gauge) gauge->Draw(sprite);
  }
  weaponStatus_.Draw(sprite);
  DrawDeathFades(sprite);
  DrawStageOverlay(sprite);
  menus_.Draw(sprite);
}

// The index must be one of players_: it picks the character to follow, the half to draw in, and
// whose reload bars and radar markers appear.
void GameModeGameBase::DrawView(platform::SpriteBatch& sprite, int playerIndex) {
  const StageView view = ComputeStageView(*players_[playerIndex], playerIndex, setup_.twoPlayers);
  const platform::Matrix& matrix = view.matrix;
  const Rect& cells = view.cells;
  // With one player the viewport stays the whole picture; with two it clips each half.
  if (setup_.twoPlayers) device_->SetViewport(view.viewport);

  field_->DrawChips(sprite, matrix, cells.left, cells.top, cells.right, cells.bottom,
                    view.viewport);
  objects_->Draw(sprite, matrix);
  for (const auto& group : enemies_->Groups()) group->Draw(cells, sprite, matrix);
  DrawBeforeCharacters(sprite, matrix);
  // Each view draws all the players, not just its own, so partners standing close together show up
  // in both halves.
  for (const auto& player : players_) player->Draw(sprite, matrix);
  characterBullets_->Draw(sprite, matrix);
  enemyBullets_->Draw(sprite, matrix);
  DrawAfterBullets(sprite, matrix);
  // The second pass over the map follows the characters and bullets, over the same cells as the
  // first.
  field_->DrawFrontChips(sprite, matrix, cells.left, cells.top, cells.right, cells.bottom,
                         view.viewport);
  enemies_->DrawSpawnObjects(cells, sprite, matrix);
  for (const auto& player : players_) player->DrawFrontEffect(sprite, matrix);
  DrawEffectsInView(cells, *effects_, sprite, matrix);
  reloadGauge_.Draw(playerIndex, matrix, sprite);
  radar_->DrawMarkers(playerIndex, matrix, sprite);
}

// The batch is begun even when nobody is down. If that fails there is nothing to end, so the early
// return skips End as well.
void GameModeGameBase::DrawDeathFades(platform::SpriteBatch& sprite) {
  const Rect half{0, 0, kWidth / 2, kHeight};
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  // The fades are placed in screen pixels, so no world matrix may still apply.
  sprite.SetTransform({});
  // A player who is down darkens only their own half, or the whole screen when alone.
  if (deathCounters_[0] > 0) {
    sprite.Draw(black_.Get(), setup_.twoPlayers ? std::optional<Rect>{half} : std::nullopt, {},
                {0, 0, kDeathFadeDepth}, platform::WithAlpha(platform::kWhite, deathCounters_[0]));
  }
  if (setup_.twoPlayers && deathCounters_[1] > 0) {
    // The same half-width piece of the picture, moved right by half the screen. The second counter
    // is read only with two players.
    sprite.Draw(black_.Get(), half, {}, {kWidth / 2.0f, 0, kDeathFadeDepth},
                platform::WithAlpha(platform::kWhite, deathCounters_[1]));
  }
  sprite.End();
}

}  // namespace ostrel_game
