#pragma once

#include "app/game_mode_base.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

/// The title screen. So far only its backdrop and logo: it has no menu and never leaves.
class GameModeTitle final : public GameModeBase {
 public:
  explicit GameModeTitle(platform::GraphicsDevice&) {}

  /// Loads the pictures and opens the doors.
  HResult Init();

  std::shared_ptr<GameModeBase> Update() override { return shared_from_this(); }
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  TextureHandle background_;
  TextureHandle logo_;
};

}  // namespace ostrel_game
