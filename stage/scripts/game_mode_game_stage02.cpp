/*
 * Runs stage 2 as a script of four states: a conversation, two waves and a closing conversation.
 * `LoadStage` sets it to the start with the world frozen, and `UpdateStageScript` lifts the freeze
 * for the waves and returns 1 after the last conversation.
 */
#include "stage/scripts/game_mode_game_stage02.h"

#include "app/door_transition.h"
#include "stage/field/field_map.h"
#include "stage/scripts/script_steps.h"

namespace ostrel_game {

using namespace script_steps;

GameModeGameStage02::GameModeGameStage02(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2)
    : GameModeGameBase(player1, device, twoPlayers, maxHitPoint, player2, kBaseMap, difficulty,
                       kStage, false) {}

GameModeGameStage02::~GameModeGameStage02() { music_.Release(); }

HResult GameModeGameStage02::LoadStage() {
  scriptState_ = 0;
  SetWorldFrozen(true);
  // The first failure ends the loading before the music starts and the doors open.
  if (Failed(music_.Load("data/sound/bgm_stage2.wav")) ||
      Failed(LoadConversations({{&conversationBegin_, "data/stage/stage02_conv_begin.dat"},
                                {&conversationEnd_, "data/stage/stage02_conv_end.dat"}})) ||
      Failed(QueueEventMaps(Field(), {"data/stage/stage02_ev02.me4"}))) {
    return E_FAIL;
  }
  music_.PlayBgm();
  OpenDoors();
  return S_OK;
}

int GameModeGameStage02::UpdateStageScript() {
  switch (scriptState_) {
    case 0:
      if (RunConversation(conversationBegin_)) {
        scriptState_ = 1;
        SetWorldFrozen(false);
      }
      break;
    case 1:
      // The base map's wave is state 1; clearing it calls up the one queued map, whose wave is
      // state 2.
      if (FieldClear(*this)) {
        NextWave(Field());
        scriptState_ = 2;
      }
      break;
    case 2:
      if (FieldClear(*this)) {
        scriptState_ = 3;
        // The world stops and the players are reset before the closing conversation is first run
        // on the next update.
        SetWorldFrozen(true);
        ResetPlayers(GetPlayers());
      }
      break;
    case 3:
      if (RunConversation(conversationEnd_)) {
        SetWorldFrozen(false);
        return 1;
      }
      break;
    default:
      break;
  }
  return 0;
}

void GameModeGameStage02::DrawStageOverlay(platform::SpriteBatch& sprite) {
  if (scriptState_ == 0) conversationBegin_.Draw(sprite);
  if (scriptState_ == 3) conversationEnd_.Draw(sprite);
}

}  // namespace ostrel_game
