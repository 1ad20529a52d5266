/*
 * Walks a boss stage through its phases: each script update acts on `phase_`, moves it on when
 * that phase's condition is met, and returns 1 once the stage is cleared. Drawing picks its
 * overlay by the same `phase_`, and loading reads it to decide where a retry starts. The boss is
 * made behind the black, or directly on a retry at the boss, and in both cases only after the
 * arena's map has been run.
 */
#include "stage/scripts/boss_stage.h"

#include "actors/enemies/enemy_base.h"
#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "stage/field/field_map.h"
#include "stage/scripts/script_steps.h"

namespace ostrel_game {

using namespace script_steps;

// The table is kept by reference, so it has to outlive the stage.
GameModeGameBossStage::GameModeGameBossStage(const BossStageTable& table,
                                             platform::GraphicsDevice& device,
                                             const StageSetup& setup)
    : GameModeGameBase(device, setup.ForStage(table.stage, table.baseMap)), table_(table) {}

GameModeGameBossStage::~GameModeGameBossStage() {
  boss_.reset();
  black_.Release();
  bossMusic_.Release();
  music_.Release();
}

// The base map adds a wave and the arena takes one away, so the two cancel out. With three queued
// maps the waves are the base map's and the first two queued ones: three.
std::int32_t GameModeGameBossStage::WaveCount() const {
  return static_cast<std::int32_t>(table_.queuedMaps.size());
}

// With three waves, `BossFade` gives 3 + 2 - 1 = 4 and `EndConversation` gives 3 + 7 - 1 = 9.
std::int32_t GameModeGameBossStage::ScriptState() const {
  switch (phase_) {
    case BossScriptState::BeginConversation:
      return 0;
    case BossScriptState::Waves:
      return wave_;
    default:
      // Each later state follows the last wave's number in turn.
      return WaveCount() + static_cast<std::int32_t>(phase_) -
             static_cast<std::int32_t>(BossScriptState::Waves);
  }
}

HResult GameModeGameBossStage::LoadFiles() {
  if (Failed(music_.Load(table_.music)) || Failed(bossMusic_.Load(table_.bossMusic)) ||
      Failed(black_.Load("data/texture/black_back.png", platform::MipChain::None)) ||
      Failed(LoadConversations({{&conversationBegin_, table_.beginConversation},
                                {&conversationBeforeBoss_, table_.beforeBossConversation},
                                {&conversationAfterBoss_, table_.afterBossConversation}}))) {
    return E_FAIL;
  }
  if (table_.epilogue && Failed(conversationEnd_.Load(table_.epilogue->endConversation))) {
    return E_FAIL;
  }
  return QueueEventMaps(Field(), table_.queuedMaps);
}

// The old `phase_` has to be read before it is overwritten, since it alone tells a retry at the
// boss from a full start.
HResult GameModeGameBossStage::LoadStage() {
  // A retry in the fight or in the wait after it starts again at the boss.
  const bool atBoss =
      phase_ == BossScriptState::BossFight || phase_ == BossScriptState::PostBossWait;
  phase_ = atBoss ? BossScriptState::BeforeBossConversation : BossScriptState::BeginConversation;
  wave_ = 0;
  SetWorldFrozen(true);
  if (Failed(LoadFiles())) return E_FAIL;
  if (atBoss) {
    // Runs the maps that `LoadFiles` has just queued, so it can't come earlier.
    RestartAtBoss();
  } else {
    boss_.reset();
    TurnPlayersTo(table_.startFacing);
  }
  bossFade_.Reset();
  music_.PlayBgm();
  OpenDoors();
  return S_OK;
}

// With three queued maps the loop runs two and the call after it runs the third, the arena. The
// clear stands between them because after the arena's map it would reach what that map places too.
void GameModeGameBossStage::RestartAtBoss() {
  // The waves before the arena are passed over, and what they placed goes.
  for (std::int32_t wave = 1; wave < WaveCount(); ++wave) Field().ExecuteNextEventMap();
  Enemies().Clear();
  Field().ExecuteNextEventMap();
  SpawnBoss();
  TurnPlayersTo(table_.bossFacing);
}

// Needs the arena's map to have been run, because `StartBoss` takes the position from the field's
// marker points.
void GameModeGameBossStage::SpawnBoss() {
  boss_ = NewBoss();
  boss_steps::StartBoss(*boss_, *this);
}

void GameModeGameBossStage::TurnPlayersTo(const std::optional<float>& facing) {
  if (facing) TurnPlayers(GetPlayers(), *facing);
}

// `Entrance` comes on a single frame, so the arena and the boss are set up once, under full black.
// The freeze made there lasts until the conversation before the fight ends.
void GameModeGameBossStage::UpdateBossFade() {
  switch (bossFade_.Update()) {
    case boss_steps::FadeStep::Entrance:
      NextWave(Field());
      SetWorldFrozen(true);
      TurnPlayersTo(table_.bossFacing);
      ResetPlayers(GetPlayers());
      SpawnBoss();
      break;
    case boss_steps::FadeStep::Done:
      SetBossCheckpoint();
      phase_ = BossScriptState::BeforeBossConversation;
      break;
    default:
      break;
  }
}

int GameModeGameBossStage::UpdateAfterBoss() {
  if (!RunConversation(conversationAfterBoss_)) return 0;
  SetWorldFrozen(false);
  // Without an epilogue the stage ends here, and the beaten boss stays until it does.
  if (!table_.epilogue) return 1;
  phase_ = BossScriptState::PostBossWait;
  // Its last step, then it goes.
  boss_->Update(GetPlayers());
  boss_.reset();
  return 0;
}

// Reached only through `UpdateAfterBoss`, which has checked that there is an epilogue. With
// `waitFrames` at 60 the 60th call ends the wait; after a retry made at 40, the next wait takes 20
// calls.
void GameModeGameBossStage::UpdatePostBossWait() {
  if (++postBossCounter_ >= table_.epilogue->waitFrames) {
    SetWorldFrozen(true);
    phase_ = BossScriptState::EndConversation;
  }
}

int GameModeGameBossStage::UpdateStageScript() {
  switch (phase_) {
    case BossScriptState::BeginConversation:
      if (RunConversation(conversationBegin_)) {
        phase_ = BossScriptState::Waves;
        wave_ = 1;
        SetWorldFrozen(false);
      }
      return 0;
    case BossScriptState::Waves:
      if (LastWaveCleared(*this, wave_, WaveCount())) {
        phase_ = BossScriptState::BossFade;
        bossFade_.Begin();
      }
      return 0;
    case BossScriptState::BossFade:
      UpdateBossFade();
      return 0;
    case BossScriptState::BeforeBossConversation:
      if (RunConversation(conversationBeforeBoss_)) {
        phase_ = BossScriptState::BossFight;
        bossMusic_.PlayBgm();
        SetWorldFrozen(false);
      }
      return 0;
    case BossScriptState::BossFight:
      // A game over keeps this false, so `phase_` stays at `BossFight` and `LoadStage` restarts a
      // retry at the boss.
      if (boss_steps::FightBoss(boss_, *this)) {
        phase_ = BossScriptState::AfterBossConversation;
        SetWorldFrozen(true);
        ResetPlayers(GetPlayers());
      }
      return 0;
    case BossScriptState::AfterBossConversation:
      return UpdateAfterBoss();
    case BossScriptState::PostBossWait:
      UpdatePostBossWait();
      return 0;
    case BossScriptState::EndConversation:
      if (!RunConversation(conversationEnd_)) return 0;
      SetWorldFrozen(false);
      return 1;
  }
  return 0;
}

void GameModeGameBossStage::DrawStageOverlay(platform::SpriteBatch& sprite) {
  switch (phase_) {
    case BossScriptState::BeginConversation:
      conversationBegin_.Draw(sprite);
      break;
    case BossScriptState::BossFade:
      DrawBlackFade(sprite, black_, bossFade_.Value());
      break;
    case BossScriptState::BeforeBossConversation:
      conversationBeforeBoss_.Draw(sprite);
      break;
    case BossScriptState::AfterBossConversation:
      conversationAfterBoss_.Draw(sprite);
      break;
    case BossScriptState::EndConversation:
      conversationEnd_.Draw(sprite);
      break;
    default:
      break;
  }
}

// The boss outlasts the fight, so it is still drawn during the conversation after it; the check
// covers the phases without one.
void GameModeGameBossStage::DrawBeforeCharacters(platform::SpriteBatch& sprite,
                                                 const platform::Matrix& view) {
  if (boss_) boss_->Draw(sprite, view);
}

}  // namespace ostrel_game
