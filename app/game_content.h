#pragma once

#include <memory>

#include "app/game_mode_base.h"
#include "app/stage_exits.h"

namespace ostrel_game {

/// What the shell needs from the layers above it, which it cannot name itself.
class GameContent : public StageExits {
 public:
  virtual std::shared_ptr<GameModeBase> CreateFirstMode(platform::GraphicsDevice& device) = 0;
  /// The weapon catalogue's pictures, loaded behind the first loading screen for the whole run.
  [[nodiscard]] virtual HResult LoadWeaponTextures() = 0;
  /// Also called when the start failed before `LoadWeaponTextures`.
  virtual void ReleaseWeaponTextures() = 0;
  /// Loads, behind the loading screen, what the first mode needs.
  [[nodiscard]] virtual HResult LoadResources(GameModeBase& firstMode) = 0;
  /// Called once, when the player closes the window. A failure, which the content tells the
  /// player, makes the game exit with 1.
  [[nodiscard]] virtual HResult SaveProgress() = 0;
};

}  // namespace ostrel_game
