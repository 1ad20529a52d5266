#pragma once

#include "app/game_content.h"

namespace ostrel_game {

/// The game itself, as the shell sees it.
class KestavarContent final : public GameContent {
 public:
  std::shared_ptr<GameModeBase> CreateFirstMode(platform::GraphicsDevice& device) override;
  HResult LoadResources(GameModeBase& firstMode) override;
  void SaveProgress() override;
};

}  // namespace ostrel_game
