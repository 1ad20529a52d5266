#pragma once

#include "stage/scripts/stage_tables.h"
#include "stage/scripts/wave_stage.h"

namespace ostrel_game {

/// The three stages without a boss, each the wave stage of its table.
using GameModeGameStage02 = WaveStage<kStage02>;
using GameModeGameStage04 = WaveStage<kStage04>;
using GameModeGameStage05 = WaveStage<kStage05>;

}  // namespace ostrel_game
