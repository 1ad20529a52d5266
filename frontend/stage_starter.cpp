/*
 * Maps a scenario number to the stage class that plays it and wraps the new stage as a pending
 * mode.
 */
#include "frontend/stage_starter.h"

#include <utility>

#include "stage/scripts/game_mode_game_stage01.h"
#include "stage/scripts/game_mode_game_stage03.h"
#include "stage/scripts/game_mode_game_stage06.h"
#include "stage/scripts/wave_stages.h"

namespace ostrel_game {
namespace {

template <class Stage>
PendingMode Build(platform::GraphicsDevice& device, const StageSetup& setup) {
  return Pending(std::make_shared<Stage>(device, setup));
}

}  // namespace

PendingMode BuildStage(std::int32_t scenario, platform::GraphicsDevice& device,
                       const StageSetup& setup) {
  // Only the first stage can return to the title: a new game starts there.
  StageSetup later = setup;
  // Changed on a copy, since `setup` belongs to the caller and scenario 0 still passes it on
  // untouched.
  later.backToTitle = false;
  switch (scenario) {
    case 0:
      return Build<GameModeGameStage01>(device, setup);
    case 1:
      return Build<GameModeGameStage02>(device, later);
    case 2:
      return Build<GameModeGameStage03>(device, later);
    case 3:
      return Build<GameModeGameStage04>(device, later);
    case 4:
      return Build<GameModeGameStage05>(device, later);
    case 5:
      return Build<GameModeGameStage06>(device, later);
    // Scenarios count from 0, so 5 is the sixth stage; 6 or -1 ends here and yields an empty mode.
    default:
      return {};
  }
}

}  // namespace ostrel_game
