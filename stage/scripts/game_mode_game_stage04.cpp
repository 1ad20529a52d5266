#include "stage/scripts/game_mode_game_stage04.h"

namespace ostrel_game {

GameModeGameStage04::GameModeGameStage04(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2)
    : GameModeGameBase(player1, device, twoPlayers, maxHitPoint, player2, kBaseMap, difficulty,
                       kStage, false) {}

}  // namespace ostrel_game
