#include "stage/scripts/game_mode_game_stage06.h"

#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "stage/field/field_map.h"
#include "stage/scripts/script_steps.h"

namespace ostrel_game {

using namespace script_steps;

GameModeGameStage06::GameModeGameStage06(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2)
    : GameModeGameBase(player1, device, twoPlayers, maxHitPoint, player2, kBaseMap, difficulty,
                       kStage, false) {}

GameModeGameStage06::~GameModeGameStage06() {
  black_.Release();
  boss_.reset();
  bossMusic_.Release();
  music_.Release();
}

HResult GameModeGameStage06::LoadFiles() {
  // The shrine's music and its boss music serve the summit too.
  if (Failed(music_.Load("data/sound/bgm_stage3.wav")) ||
      Failed(bossMusic_.Load("data/sound/bgm_stage3_boss.wav")) ||
      Failed(black_.Load("data/texture/black_back.png", platform::MipChain::None))) {
    return E_FAIL;
  }
  if (Failed(LoadConversations(
          {{&conversationBegin_, "data/stage/stage06_conv_begin.dat"},
           {&conversationBeforeBoss_, "data/stage/stage06_conv_beforeboss.dat"},
           {&conversationAfterBoss_, "data/stage/stage06_conv_afterboss.dat"}}))) {
    return E_FAIL;
  }
  return QueueEventMaps(Field(), {"data/stage/stage06_ev02.me4"});
}

HResult GameModeGameStage06::LoadStage() {
  // A retry in the fight starts again at the spirit.
  const bool atBoss = scriptState_ == 4;
  scriptState_ = atBoss ? 3 : 0;
  SetWorldFrozen(true);
  if (Failed(LoadFiles())) return E_FAIL;
  if (atBoss) {
    // The summit's first wave is passed over.
    Enemies().Clear();
    Field().ExecuteNextEventMap();
    SpawnBoss();
  } else {
    boss_.reset();
  }
  bossFade_.Reset();
  music_.PlayBgm();
  OpenDoors();
  return S_OK;
}

void GameModeGameStage06::SpawnBoss() {
  boss_ = std::make_shared<SiraYukiEnemy>(Level());
  boss_steps::StartBoss(*boss_, *this);
  // Its summons join the field's groups.
  boss_->SetEnemyManager(&Enemies());
}

void GameModeGameStage06::UpdateBossFade() {
  switch (bossFade_.Update()) {
    case boss_steps::FadeStep::Entrance:
      NextWave(Field());
      SetWorldFrozen(true);
      ResetPlayers(GetPlayers());
      SpawnBoss();
      break;
    case boss_steps::FadeStep::Done:
      SetBossCheckpoint();
      scriptState_ = 3;
      break;
    default:
      break;
  }
}

int GameModeGameStage06::UpdateStageScript() {
  switch (scriptState_) {
    case 0:
      if (RunConversation(conversationBegin_)) {
        scriptState_ = 1;
        SetWorldFrozen(false);
      }
      break;
    case 1:
      if (FieldClear(*this)) {
        scriptState_ = 2;
        bossFade_.Begin();
      }
      break;
    case 2:
      UpdateBossFade();
      break;
    case 3:
      if (RunConversation(conversationBeforeBoss_)) {
        scriptState_ = 4;
        bossMusic_.PlayBgm();
        SetWorldFrozen(false);
      }
      break;
    case 4:
      if (boss_steps::FightBoss(boss_, *this)) {
        scriptState_ = 5;
        SetWorldFrozen(true);
        ResetPlayers(GetPlayers());
      }
      break;
    case 5:
      if (RunConversation(conversationAfterBoss_)) {
        SetWorldFrozen(false);
        return 1;
      }
      break;
    default:
      break;
  }
  return 0;
}

void GameModeGameStage06::DrawStageOverlay(platform::SpriteBatch& sprite) {
  switch (scriptState_) {
    case 0:
      conversationBegin_.Draw(sprite);
      break;
    case 2:
      DrawBlackFade(sprite, black_, bossFade_.Value());
      break;
    case 3:
      conversationBeforeBoss_.Draw(sprite);
      break;
    case 5:
      conversationAfterBoss_.Draw(sprite);
      break;
    default:
      break;
  }
}

void GameModeGameStage06::DrawBeforeCharacters(platform::SpriteBatch& sprite,
                                               const platform::Matrix& view) {
  if (boss_) boss_->Draw(sprite, view);
}

}  // namespace ostrel_game
