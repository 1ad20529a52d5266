#include "frontend/stage_starter.h"

#include <utility>

#include "stage/scripts/game_mode_game_stage01.h"
#include "stage/scripts/game_mode_game_stage03.h"
#include "stage/scripts/game_mode_game_stage06.h"
#include "stage/scripts/wave_stages.h"

namespace ostrel_game {
namespace {

template <class Stage, class... Extra>
PendingMode Build(platform::GraphicsDevice& device, const StageStart& start, Extra... extra) {
  return Pending(std::make_shared<Stage>(start.difficulty, device, start.twoPlayers,
                                         start.maxHitPoint, start.player1, start.player2,
                                         extra...));
}

}  // namespace

PendingMode BuildStage(std::int32_t scenario, platform::GraphicsDevice& device,
                       const StageStart& start) {
  switch (scenario) {
    case 0:
      // Only the first stage can return to the title: a new game starts there.
      return Build<GameModeGameStage01>(device, start, start.backToTitle);
    case 1:
      return Build<GameModeGameStage02>(device, start);
    case 2:
      return Build<GameModeGameStage03>(device, start);
    case 3:
      return Build<GameModeGameStage04>(device, start);
    case 4:
      return Build<GameModeGameStage05>(device, start);
    case 5:
      return Build<GameModeGameStage06>(device, start);
    default:
      return {};
  }
}

}  // namespace ostrel_game
