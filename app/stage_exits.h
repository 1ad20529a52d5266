#pragma once

#include <memory>

#include "app/game_mode_base.h"

namespace ostrel_game {

// Defined by the progress library (frontend/save/stage_result.h), which lies above the shell; the
// shell only passes it on.
struct StageResult;

/// The screens a stage leaves for. They live in the frontend, above the stage, so the stage asks
/// for them here instead of naming them.
///
/// Each builds its screen and runs the screen's own initialisation, and gives none when that
/// fails. Call them behind the loading screen, from `HandOver`: the initialisations may load
/// anything but never draw.
class StageExits {
 public:
  virtual ~StageExits() = default;

  /// After the pause or game-over menu's quit item, when the stage was started from the title.
  /// The title opens the doors itself.
  virtual std::shared_ptr<GameModeBase> BuildTitle(platform::GraphicsDevice& device) = 0;
  /// After the quit item otherwise. The main menu opens the doors itself.
  virtual std::shared_ptr<GameModeBase> BuildMainMenu(platform::GraphicsDevice& device,
                                                      bool twoPlayers) = 0;
  /// After stages 1 to 5 are cleared. The stage opens the doors.
  virtual std::shared_ptr<GameModeBase> BuildResult(platform::GraphicsDevice& device,
                                                    bool twoPlayers, const StageResult& result) = 0;
  /// After stage 6 is cleared, with its picture loaded. The stage opens the doors.
  virtual std::shared_ptr<GameModeBase> BuildEnding(platform::GraphicsDevice& device,
                                                    bool twoPlayers, const StageResult& result) = 0;
};

/// The game's exits, for as long as the `GameManager` lives.
inline StageExits* MainStageExits = nullptr;

}  // namespace ostrel_game
