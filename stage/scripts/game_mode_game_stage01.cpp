#include "stage/scripts/game_mode_game_stage01.h"

namespace ostrel_game {

GameModeGameStage01::GameModeGameStage01(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2,
                                         bool backToTitle)
    : GameModeGameBase(player1, device, twoPlayers, maxHitPoint, player2, kBaseMap, difficulty,
                       kStage, backToTitle) {}

}  // namespace ostrel_game
