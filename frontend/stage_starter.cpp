#include "frontend/stage_starter.h"

namespace ostrel_game {

PendingMode BuildStage(std::int32_t, platform::GraphicsDevice&, const StageStart&) {
  // The stage modes are not part of the game yet; until they are, no menu can start one.
  return {};
}

}  // namespace ostrel_game
