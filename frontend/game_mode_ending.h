#pragma once

#include "app/game_mode_base.h"
#include "engine/texture_manager.h"
#include "frontend/save/stage_result.h"
#include "platform/graphics_device.h"

namespace ostrel_game {

/// The picture after the last stage. `Decision` goes on to the result screen, with the same
/// outcome.
class GameModeEnding final : public GameModeBase {
 public:
  GameModeEnding(bool twoPlayers, platform::GraphicsDevice& device, const StageResult& result)
      : twoPlayers_(twoPlayers), device_(device), result_(result) {}

  /// The ending has no `Init`: whoever builds it loads its picture.
  [[nodiscard]] HResult LoadPicture() {
    return picture_.Load("data/texture/ending.png", platform::MipChain::None);
  }

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  bool twoPlayers_;
  platform::GraphicsDevice& device_;
  StageResult result_;
  TextureHandle picture_;
  bool confirmed_ = false;
};

}  // namespace ostrel_game
