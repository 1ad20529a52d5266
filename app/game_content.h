#pragma once

#include <memory>

#include "app/game_mode_base.h"

namespace ostrel_game {

/// What the shell needs from the layers above it, which it cannot name itself.
class GameContent {
 public:
  virtual ~GameContent() = default;

  virtual std::shared_ptr<GameModeBase> CreateFirstMode(platform::GraphicsDevice& device) = 0;
  /// Loads, behind the loading screen, what the first mode and the whole run need.
  virtual HResult LoadResources(GameModeBase& firstMode) = 0;
  /// Called once, when the player closes the window.
  virtual void SaveProgress() = 0;
};

}  // namespace ostrel_game
