/*
 * Draws the reload and recharge bars at the spot where a view shows the character. Draw keeps no
 * progress of its own: it reads the counters at each call, and two width functions turn them into
 * pixels to cut from one picture. The reload counter rises while the recharge timer falls, so the
 * two fractions run opposite ways before BarWidth truncates and clamps them.
 */
#include "stage/hud/reload_gauge.h"

#include <algorithm>
#include <cmath>

#include "actors/characters/character_base.h"
#include "actors/weapons/weapon_base.h"
#include "app/batch.h"

namespace ostrel_game {
namespace {

constexpr float kDepth = 0.03f;
// The middle of a full bar of 128 by 10. A partly filled bar uses the same pivot, so its left edge
// stays put and it grows to the right.
constexpr platform::Vec3 kCentre{64, 5, 0};
/// Below the character; the recharge bar a little higher.
constexpr float kBelow = 32;
constexpr float kRechargeAbove = 9;
// The frame lies in the same picture, right below the ten rows of the bar.
constexpr platform::Rect kFrame{0, 10, ReloadGauge::kBarWidth, 48};
constexpr platform::Color kRecharge = platform::ColorArgb(255, 198, 114, 255);

/// `filled` of the bar's width, kept within the bar: a duration of 0 counts as done.
int BarWidth(double filled) {
  return static_cast<int>(std::clamp(std::trunc(filled * ReloadGauge::kBarWidth), 0.0,
                                     static_cast<double>(ReloadGauge::kBarWidth)));
}

}  // namespace

int ReloadBarWidth(std::int32_t counter, std::int32_t reloadTime) {
  if (reloadTime <= 0) return ReloadGauge::kBarWidth;
  // A counter of 30 out of 120 gives 0.25, or 32 pixels.
  return BarWidth(static_cast<double>(counter) / reloadTime);
}

int RechargeBarWidth(std::int32_t timer, std::int32_t rechargeFrames) {
  if (rechargeFrames <= 0) return ReloadGauge::kBarWidth;
  // A timer of 45 out of 60 leaves 0.25, or 32 pixels; one above rechargeFrames goes negative and
  // is clamped to 0.
  return BarWidth(1.0 - static_cast<double>(timer) / rechargeFrames);
}

HResult ReloadGauge::LoadResources() { return picture_.Load("data/texture/reload.png"); }

void ReloadGauge::Draw(int playerIndex, const platform::Matrix& view,
                       platform::SpriteBatch& sprite) const {
  // An index outside the players throws here.
  const CharacterBase& character = *players_->at(static_cast<std::size_t>(playerIndex));
  const auto& weapon = character.Weapon();
  // A character may have no weapon; reloading is then false, which keeps the later uses of weapon
  // from running.
  const bool reloading = weapon && weapon->State() == WeaponState::Reloading;
  const bool recharging = character.MortalAttackRechargeTimer() > 0;
  if (!reloading && !recharging) return;

  sprite.SetTransform({});
  // Where the character stands on the screen; the bars stay level however the view turns.
  const platform::Vec3 anchor = platform::TransformPoint({}, character.BodyMatrix() * view);
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  if (reloading) {
    const int width = ReloadBarWidth(weapon->Counter(), weapon->ReloadTime());
    sprite.Draw(picture_.Get(), platform::Rect{0, 0, width, 10}, kCentre,
                {anchor.x, anchor.y + kBelow, kDepth}, platform::kWhite);
  }
  if (recharging) {
    const int width = RechargeBarWidth(character.MortalAttackRechargeTimer(),
                                       character.MortalAttackRechargeFrames());
    sprite.Draw(picture_.Get(), platform::Rect{0, 0, width, 10}, kCentre,
                {anchor.x, anchor.y + kBelow - kRechargeAbove, kDepth}, kRecharge);
  }
  // Drawn once, after the bars, at the reload bar's height even when only the recharge bar shows.
  sprite.Draw(picture_.Get(), kFrame, kCentre, {anchor.x, anchor.y + kBelow, kDepth},
              platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
