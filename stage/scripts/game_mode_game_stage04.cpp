/*
 * Runs stage 4 as a script of five states: a conversation, three waves and a closing conversation.
 * `LoadStage` queues the maps of the later waves and starts with the world frozen;
 * `UpdateStageScript` moves `scriptState_` on and returns 1 when the stage is cleared. The overlay
 * draws a conversation only in the first and the last state.
 */
#include "stage/scripts/game_mode_game_stage04.h"

#include "app/door_transition.h"
#include "stage/field/field_map.h"
#include "stage/scripts/script_steps.h"

namespace ostrel_game {

using namespace script_steps;

GameModeGameStage04::GameModeGameStage04(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2)
    : GameModeGameBase(player1, device, twoPlayers, maxHitPoint, player2, kBaseMap, difficulty,
                       kStage, false) {}

GameModeGameStage04::~GameModeGameStage04() { music_.Release(); }

HResult GameModeGameStage04::LoadStage() {
  scriptState_ = 0;
  SetWorldFrozen(true);
  // A failure leaves before the music plays and the doors open.
  if (Failed(music_.Load("data/sound/bgm_stage4.wav")) ||
      Failed(LoadConversations({{&conversationBegin_, "data/stage/stage04_conv_begin.dat"},
                                {&conversationEnd_, "data/stage/stage04_conv_end.dat"}})) ||
      Failed(QueueEventMaps(Field(),
                            {"data/stage/stage04_ev02.me4", "data/stage/stage04_ev03.me4"}))) {
    return E_FAIL;
  }
  music_.PlayBgm();
  OpenDoors();
  return S_OK;
}

int GameModeGameStage04::UpdateStageScript() {
  switch (scriptState_) {
    case 0:
      if (RunConversation(conversationBegin_)) {
        scriptState_ = 1;
        SetWorldFrozen(false);
      }
      break;
    case 1:
    case 2:
      // Each clear uses up one of the two queued maps: state 1 brings the second wave and state 2
      // the third. State 3 is kept apart because no map follows it.
      if (FieldClear(*this)) {
        NextWave(Field());
        ++scriptState_;
      }
      break;
    case 3:
      // The players come to the closing conversation as the last wave left them.
      if (FieldClear(*this)) {
        scriptState_ = 4;
        SetWorldFrozen(true);
      }
      break;
    case 4:
      if (RunConversation(conversationEnd_)) {
        // The freeze made after the last wave is lifted before the stage reports that it is
        // cleared.
        SetWorldFrozen(false);
        return 1;
      }
      break;
    default:
      break;
  }
  return 0;
}

void GameModeGameStage04::DrawStageOverlay(platform::SpriteBatch& sprite) {
  if (scriptState_ == 0) conversationBegin_.Draw(sprite);
  if (scriptState_ == 4) conversationEnd_.Draw(sprite);
}

}  // namespace ostrel_game
