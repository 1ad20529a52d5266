#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/game_mode_base.h"

// A mode leaves from inside its own update: it calls `CloseDoors`, returns itself for as long as
// `DoorTransition.moving`, and then returns `HandOver(...)`. It is destroyed only after that.
namespace ostrel_game {

struct HandOverOptions {
  /// The title, the main menu and the stages open the doors themselves; other modes need this.
  bool openDoors = false;
};

/// Runs `build` behind the loading screen and returns its mode. None means that it failed, and a
/// message box has told the player which file or pack it could not use.
std::shared_ptr<GameModeBase> HandOver(const std::function<std::shared_ptr<GameModeBase>()>& build,
                                       HandOverOptions options = {});

/// Constructs a mode and runs its `Init`; none when that fails.
template <class Mode, class... Args>
std::shared_ptr<GameModeBase> BuildMode(Args&&... args) {
  auto mode = std::make_shared<Mode>(std::forward<Args>(args)...);
  return Succeeded(mode->Init()) ? mode : nullptr;
}

}  // namespace ostrel_game
