#include "stage/scripts/game_mode_game_stage03.h"

#include <numbers>

#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "stage/field/field_map.h"
#include "stage/scripts/script_steps.h"

namespace ostrel_game {
namespace {

using namespace script_steps;

/// The shrine's way runs toward the left; the arena's eye waits to the north.
constexpr float kFacingTheShrine = std::numbers::pi_v<float>;
constexpr float kFacingTheEye = -std::numbers::pi_v<float> / 2;

}  // namespace

GameModeGameStage03::GameModeGameStage03(std::int32_t difficulty, platform::GraphicsDevice& device,
                                         bool twoPlayers, std::int32_t maxHitPoint,
                                         const PlayerSetup& player1, const PlayerSetup& player2)
    : GameModeGameBase(player1, device, twoPlayers, maxHitPoint, player2, kBaseMap, difficulty,
                       kStage, false) {}

GameModeGameStage03::~GameModeGameStage03() {
  boss_.reset();
  black_.Release();
  bossMusic_.Release();
  music_.Release();
}

HResult GameModeGameStage03::LoadFiles() {
  if (Failed(music_.Load("data/sound/bgm_stage3.wav")) ||
      Failed(bossMusic_.Load("data/sound/bgm_stage3_boss.wav")) ||
      Failed(black_.Load("data/texture/black_back.png", platform::MipChain::None))) {
    return E_FAIL;
  }
  if (Failed(
          LoadConversations({{&conversationBegin_, "data/stage/stage03_conv_begin.dat"},
                             {&conversationBeforeBoss_, "data/stage/stage03_conv_beforeboss.dat"},
                             {&conversationAfterBoss_, "data/stage/stage03_conv_afterboss.dat"},
                             {&conversationEnd_, "data/stage/stage03_conv_end.dat"}}))) {
    return E_FAIL;
  }
  return QueueEventMaps(Field(), {"data/stage/stage03_ev02.me4", "data/stage/stage03_ev03.me4",
                                  "data/stage/stage03_ev04.me4"});
}

HResult GameModeGameStage03::LoadStage() {
  // A retry in the fight or in the wait after it starts again at the eye.
  const bool atBoss = scriptState_ == 6 || scriptState_ == 8;
  scriptState_ = atBoss ? 5 : 0;
  SetWorldFrozen(true);
  if (Failed(LoadFiles())) return E_FAIL;
  if (atBoss) {
    RestartAtBoss();
  } else {
    boss_.reset();
    TurnPlayers(GetPlayers(), kFacingTheShrine);
  }
  bossFade_.Reset();
  music_.PlayBgm();
  OpenDoors();
  return S_OK;
}

void GameModeGameStage03::RestartAtBoss() {
  // The two waves before the arena are passed over, and what they placed goes.
  Field().ExecuteNextEventMap();
  Field().ExecuteNextEventMap();
  Enemies().Clear();
  Field().ExecuteNextEventMap();
  SpawnBoss();
  TurnPlayers(GetPlayers(), kFacingTheEye);
}

void GameModeGameStage03::SpawnBoss() {
  boss_ = std::make_shared<MedamaEnemy>(Level());
  boss_steps::StartBoss(*boss_, *this);
}

void GameModeGameStage03::UpdateBossFade() {
  switch (bossFade_.Update()) {
    case boss_steps::FadeStep::Entrance:
      NextWave(Field());
      SetWorldFrozen(true);
      TurnPlayers(GetPlayers(), kFacingTheEye);
      ResetPlayers(GetPlayers());
      SpawnBoss();
      break;
    case boss_steps::FadeStep::Done:
      SetBossCheckpoint();
      scriptState_ = 5;
      break;
    default:
      break;
  }
}

void GameModeGameStage03::UpdateAfterBoss() {
  if (!RunConversation(conversationAfterBoss_)) return;
  SetWorldFrozen(false);
  scriptState_ = 8;
  // Its last step, then it goes.
  boss_->Update(GetPlayers());
  boss_.reset();
}

int GameModeGameStage03::UpdateStageScript() {
  switch (scriptState_) {
    case 0:
      if (RunConversation(conversationBegin_)) {
        scriptState_ = 1;
        SetWorldFrozen(false);
      }
      break;
    case 1:
    case 2:
      if (FieldClear(*this)) {
        NextWave(Field());
        ++scriptState_;
      }
      break;
    case 3:
      if (FieldClear(*this)) {
        scriptState_ = 4;
        bossFade_.Begin();
      }
      break;
    case 4:
      UpdateBossFade();
      break;
    case 5:
      if (RunConversation(conversationBeforeBoss_)) {
        scriptState_ = 6;
        bossMusic_.PlayBgm();
        SetWorldFrozen(false);
      }
      break;
    case 6:
      if (boss_steps::FightBoss(boss_, *this)) {
        scriptState_ = 7;
        SetWorldFrozen(true);
        ResetPlayers(GetPlayers());
      }
      break;
    case 7:
      UpdateAfterBoss();
      break;
    case 8:
      if (++postBossCounter_ >= kPostBossFrames) {
        SetWorldFrozen(true);
        scriptState_ = 9;
      }
      break;
    case 9:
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

void GameModeGameStage03::DrawStageOverlay(platform::SpriteBatch& sprite) {
  switch (scriptState_) {
    case 0:
      conversationBegin_.Draw(sprite);
      break;
    case 4:
      DrawBlackFade(sprite, black_, bossFade_.Value());
      break;
    case 5:
      conversationBeforeBoss_.Draw(sprite);
      break;
    case 7:
      conversationAfterBoss_.Draw(sprite);
      break;
    case 9:
      conversationEnd_.Draw(sprite);
      break;
    default:
      break;
  }
}

void GameModeGameStage03::DrawBeforeCharacters(platform::SpriteBatch& sprite,
                                               const platform::Matrix& view) {
  if (boss_) boss_->Draw(sprite, view);
}

void GameModeGameStage03::DrawAfterBullets(platform::SpriteBatch& sprite,
                                           const platform::Matrix& view) {
  if (boss_) boss_->DrawMasupa(sprite, view);
}

}  // namespace ostrel_game
