#pragma once

#include "app/game_mode_base.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

/// The opening picture: four seconds, which no key shortens, and then the title.
class GameModeBeforeTitle final : public GameModeBase {
 public:
  explicit GameModeBeforeTitle(platform::GraphicsDevice& device) : device_(device) {}

  [[nodiscard]] HResult LoadPicture() {
    return picture_.Load("data/texture/beforetitle.png", platform::MipChain::None);
  }

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  platform::GraphicsDevice& device_;
  TextureHandle picture_;
  int frame_ = 0;
};

}  // namespace ostrel_game
