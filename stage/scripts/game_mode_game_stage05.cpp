/*
 * Runs stage 5 as a script of three states: a conversation, the base map's single wave and a
 * closing conversation. `LoadStage` loads the music and both conversations but queues no map.
 * `UpdateStageScript` moves `scriptState_` on and returns 1 at the end, and the overlay follows
 * the same number.
 */
#include "stage/scripts/game_mode_game_stage05.h"

#include "app/door_transition.h"
#include "platform/debug_output.h"
#include "stage/field/field_map.h"
#include "stage/scripts/script_steps.h"

namespace ostrel_game {

using namespace script_steps;

GameModeGameStage05::GameModeGameStage05(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2)
    : GameModeGameBase(player1, device, twoPlayers, maxHitPoint, player2, kBaseMap, difficulty,
                       kStage, false) {}

GameModeGameStage05::~GameModeGameStage05() { music_.Release(); }

HResult GameModeGameStage05::LoadStage() {
  scriptState_ = 0;
  // The world stays frozen through the opening conversation; state 0 lifts this when that ends.
  SetWorldFrozen(true);
  // The snowfield has its one wave on its base map, and the mountain pass's music.
  if (Failed(music_.Load("data/sound/bgm_stage4.wav")) ||
      Failed(LoadConversations({{&conversationBegin_, "data/stage/stage05_conv_begin.dat"},
                                {&conversationEnd_, "data/stage/stage05_conv_end.dat"}}))) {
    return E_FAIL;
  }
  music_.PlayBgm();
  OpenDoors();
  return S_OK;
}

int GameModeGameStage05::UpdateStageScript() {
  switch (scriptState_) {
    case 0:
      if (RunConversation(conversationBegin_)) {
        scriptState_ = 1;
        SetWorldFrozen(false);
      }
      break;
    case 1:
      // The world moves until the wave is cleared. The freeze and the new state are set together,
      // so the closing conversation starts on the next update over a still world.
      if (FieldClear(*this)) {
        // Nothing is queued: this only lifts the wave's walls.
        Field().ExecuteNextEventMap();
        platform::DebugOutput("とりあえず戦闘後会話へ\n");
        scriptState_ = 2;
        SetWorldFrozen(true);
      }
      break;
    case 2:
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

// State 1, the wave, draws no overlay.
void GameModeGameStage05::DrawStageOverlay(platform::SpriteBatch& sprite) {
  if (scriptState_ == 0) conversationBegin_.Draw(sprite);
  if (scriptState_ == 2) conversationEnd_.Draw(sprite);
}

}  // namespace ostrel_game
