#pragma once

#include <cstdint>
#include <vector>

#include "actors/weapons/weapon_info.h"
#include "app/game_mode_base.h"
#include "engine/texture_manager.h"
#include "frontend/save/stage_result.h"
#include "platform/font.h"
#include "platform/graphics_device.h"

namespace ostrel_game {

/// Where the list of awards scrolls: rows outside the band are hidden.
struct ResultListArea {
  static constexpr float kLeft = 310;
  static constexpr float kTop = 130;
  static constexpr float kDepth = 0.5f;
  static constexpr float kHeight = 510;
  static constexpr float kBottom = kTop + kHeight;
};

/// After a cleared stage: as many weapons as the players picked up weapon items, each drawn from
/// those that can be had on that stage at that difficulty. `Decision` records them with the
/// cleared stage and the next scenario, saves, and opens the main menu.
class GameModeResult final : public GameModeBase {
 public:
  /// Draws the awards.
  GameModeResult(platform::GraphicsDevice& device, bool twoPlayers, const StageResult& result);

  /// Its builder opens the doors.
  [[nodiscard]] HResult Init();

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

  const std::vector<WeaponInfo>& Awards() const { return awards_; }
  /// The top of the list, which the players scroll.
  float ListY() const { return listY_; }

 private:
  std::shared_ptr<GameModeBase> RecordAndLeave();
  void Scroll();
  void DrawAwardList(platform::SpriteBatch& sprite);
  void DrawArrow(platform::SpriteBatch& sprite, float y, float angle) const;

  bool twoPlayers_;
  platform::GraphicsDevice& device_;
  platform::Font font_{{40, 700, "MS Gothic"}};
  TextureHandle background_;
  TextureHandle mask_;
  TextureHandle newMark_;
  TextureHandle arrow_;
  std::vector<WeaponInfo> awards_;
  bool decided_ = false;
  StageResult result_;
  float listY_ = ResultListArea::kTop;
  std::int32_t listHeight_ = 0;
  std::int32_t frame_ = 0;
};

}  // namespace ostrel_game
