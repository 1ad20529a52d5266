#pragma once

#include <array>
#include <numbers>

#include "stage/scripts/boss_stage.h"
#include "stage/scripts/wave_stage.h"

namespace ostrel_game {

// What sets each stage after the first apart: its files, its music and the few steps its script
// takes differently. The first stage, with its prologue, has a script of its own.

/// Stage 2, the dark post town: two waves.
inline constexpr std::array kStage02Waves{"data/stage/stage02_ev02.me4"};
inline constexpr WaveStageTable kStage02{
    .stage = 2,
    .baseMap = "data/stage/stage02_ev01.me4",
    .music = "data/sound/bgm_stage2.wav",
    .beginConversation = "data/stage/stage02_conv_begin.dat",
    .endConversation = "data/stage/stage02_conv_end.dat",
    .queuedWaves = kStage02Waves,
    .lastWaveEnd = LastWaveEnd::ResetPlayers,
};

/// Stage 3, the old shrine, with the great eye at its end: three waves, the eye, a short wait and
/// the closing conversation.
inline constexpr std::array kStage03Maps{
    "data/stage/stage03_ev02.me4", "data/stage/stage03_ev03.me4", "data/stage/stage03_ev04.me4"};
inline constexpr BossStageTable kStage03{
    .stage = 3,
    .baseMap = "data/stage/stage03_ev01.me4",
    .music = "data/sound/bgm_stage3.wav",
    .bossMusic = "data/sound/bgm_stage3_boss.wav",
    .beginConversation = "data/stage/stage03_conv_begin.dat",
    .beforeBossConversation = "data/stage/stage03_conv_beforeboss.dat",
    .afterBossConversation = "data/stage/stage03_conv_afterboss.dat",
    .queuedMaps = kStage03Maps,
    // The shrine's way runs toward the left; the arena's eye waits to the north.
    .startFacing = std::numbers::pi_v<float>,
    .bossFacing = -std::numbers::pi_v<float> / 2,
    .epilogue = BossStageTable::Epilogue{.waitFrames = 50,
                                         .endConversation = "data/stage/stage03_conv_end.dat"},
};

/// Stage 4, the mountain pass into the snow: three waves.
inline constexpr std::array kStage04Waves{"data/stage/stage04_ev02.me4",
                                          "data/stage/stage04_ev03.me4"};
inline constexpr WaveStageTable kStage04{
    .stage = 4,
    .baseMap = "data2/stage/stage04_ev01.me4",
    .music = "data/sound/bgm_stage4.wav",
    .beginConversation = "data/stage/stage04_conv_begin.dat",
    .endConversation = "data/stage/stage04_conv_end.dat",
    .queuedWaves = kStage04Waves,
    .lastWaveEnd = LastWaveEnd::AsTheyStand,
};

/// Stage 5, the snowfield: the one wave of its base map, walled in, to the music of the mountain
/// pass.
inline constexpr WaveStageTable kStage05{
    .stage = 5,
    .baseMap = "data2/stage/stage05_ev01.me4",
    .music = "data/sound/bgm_stage4.wav",
    .beginConversation = "data/stage/stage05_conv_begin.dat",
    .endConversation = "data/stage/stage05_conv_end.dat",
    .queuedWaves = {},
    .lastWaveEnd = LastWaveEnd::LiftWalls,
};

/// Stage 6, the summit, with the snow spirit at its end: one wave and the spirit, to the shrine's
/// music; the ending follows the conversation after the fight.
inline constexpr std::array kStage06Maps{"data/stage/stage06_ev02.me4"};
inline constexpr BossStageTable kStage06{
    .stage = 6,
    .baseMap = "data/stage/stage06_ev01.me4",
    .music = "data/sound/bgm_stage3.wav",
    .bossMusic = "data/sound/bgm_stage3_boss.wav",
    .beginConversation = "data/stage/stage06_conv_begin.dat",
    .beforeBossConversation = "data/stage/stage06_conv_beforeboss.dat",
    .afterBossConversation = "data/stage/stage06_conv_afterboss.dat",
    .queuedMaps = kStage06Maps,
    .startFacing = {},
    .bossFacing = {},
    .epilogue = {},
};

}  // namespace ostrel_game
