/*
 * Lets code that knows only `GameContent` create the frontend's modes, handle weapon textures and
 * save, without including the headers of those modes. The class has no data members of its own.
 */
#pragma once

#include "app/game_content.h"

namespace ostrel_game {

/// The game itself, as the shell and the stages see it.
class KestavarContent final : public GameContent {
 public:
  std::shared_ptr<GameModeBase> CreateFirstMode(platform::GraphicsDevice& device) override;
  [[nodiscard]] HResult LoadWeaponTextures() override;
  void ReleaseWeaponTextures() override;
  // Comes after `CreateFirstMode` and takes the mode it returned.
  [[nodiscard]] HResult LoadResources(GameModeBase& firstMode) override;
  [[nodiscard]] HResult SaveProgress() override;

  std::shared_ptr<GameModeBase> BuildTitle(platform::GraphicsDevice& device) override;
  std::shared_ptr<GameModeBase> BuildMainMenu(platform::GraphicsDevice& device,
                                              bool twoPlayers) override;
  std::shared_ptr<GameModeBase> BuildResult(platform::GraphicsDevice& device, bool twoPlayers,
                                            const StageResult& result) override;
  // Null when the ending's picture can't be loaded.
  std::shared_ptr<GameModeBase> BuildEnding(platform::GraphicsDevice& device, bool twoPlayers,
                                            const StageResult& result) override;
};

}  // namespace ostrel_game
