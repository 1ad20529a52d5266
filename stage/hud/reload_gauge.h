#pragma once

#include <memory>
#include <vector>

#include "engine/texture_manager.h"
#include "platform/matrix.h"
#include "platform/result.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

class CharacterBase;

/// The bar under a character while its weapon reloads, and above it the one that fills while its
/// special attack recharges. Neither turns with the view.
class ReloadGauge {
 public:
  using Players = std::vector<std::shared_ptr<CharacterBase>>;

  /// Both bars are this wide when full.
  static constexpr int kBarWidth = 128;

  /// The players belong to the stage and outlive the gauge.
  explicit ReloadGauge(const Players& players) : players_(&players) {}

  [[nodiscard]] HResult LoadResources();
  void Release() { picture_.Release(); }
  /// Inside the view of `view`, under the player of `playerIndex`.
  void Draw(int playerIndex, const platform::Matrix& view, platform::SpriteBatch& sprite) const;

 private:
  TextureHandle picture_;
  const Players* players_;
};

/// How much of the reload bar is filled, in pixels of `ReloadGauge::kBarWidth`.
int ReloadBarWidth(std::int32_t counter, std::int32_t reloadTime);
/// How much of the recharge bar is filled: empty when the recharge starts.
int RechargeBarWidth(std::int32_t timer, std::int32_t rechargeFrames);

}  // namespace ostrel_game
