/*
 * Runs a stage of waves between two conversations as a script of three phases, driven by its
 * table. `LoadStage` comes first: it freezes the world and loads the files. `UpdateStageScript`
 * then moves `phase_` on, thawing the world for the waves, and `EndWaves` freezes it again.
 * Drawing reads the same `phase_`, so the window shown is the one being run.
 */
#include "stage/scripts/wave_stage.h"

#include "app/door_transition.h"
#include "platform/debug_output.h"
#include "stage/field/field_map.h"
#include "stage/scripts/script_steps.h"

namespace ostrel_game {

using namespace script_steps;

// Keeps a reference to `table`, which must outlive the stage.
GameModeGameWaveStage::GameModeGameWaveStage(const WaveStageTable& table,
                                             platform::GraphicsDevice& device,
                                             const StageSetup& setup)
    : GameModeGameBase(device, setup.ForStage(table.stage, table.baseMap)), table_(table) {}

GameModeGameWaveStage::~GameModeGameWaveStage() { music_.Release(); }

std::int32_t GameModeGameWaveStage::WaveCount() const {
  return static_cast<std::int32_t>(table_.queuedWaves.size()) + 1;
}

std::int32_t GameModeGameWaveStage::ScriptState() const {
  switch (phase_) {
    case WaveScriptState::BeginConversation:
      return 0;
    case WaveScriptState::Waves:
      return wave_;
    case WaveScriptState::EndConversation:
      break;
  }
  // Stage 2 queues one map, so its waves are 1 and 2 and its closing conversation is 3.
  return WaveCount() + 1;
}

HResult GameModeGameWaveStage::LoadStage() {
  phase_ = WaveScriptState::BeginConversation;
  wave_ = 0;
  SetWorldFrozen(true);
  if (Failed(music_.Load(table_.music)) ||
      Failed(LoadConversations({{&conversationBegin_, table_.beginConversation},
                                {&conversationEnd_, table_.endConversation}})) ||
      Failed(QueueEventMaps(Field(), table_.queuedWaves))) {
    // Returns before the music starts and the doors open.
    return E_FAIL;
  }
  music_.PlayBgm();
  OpenDoors();
  return S_OK;
}

void GameModeGameWaveStage::EndWaves() {
  if (table_.lastWaveEnd == LastWaveEnd::LiftWalls) {
    // Nothing is queued: this only lifts the wave's walls.
    Field().ExecuteNextEventMap();
    platform::DebugOutput("とりあえず戦闘後会話へ\n");
  }
  phase_ = WaveScriptState::EndConversation;
  SetWorldFrozen(true);
  if (table_.lastWaveEnd == LastWaveEnd::ResetPlayers) ResetPlayers(GetPlayers());
}

int GameModeGameWaveStage::UpdateStageScript() {
  switch (phase_) {
    case WaveScriptState::BeginConversation:
      if (RunConversation(conversationBegin_)) {
        phase_ = WaveScriptState::Waves;
        // Wave 1 came with the base map, so nothing is placed here.
        wave_ = 1;
        SetWorldFrozen(false);
      }
      break;
    case WaveScriptState::Waves:
      if (LastWaveCleared(*this, wave_, WaveCount())) EndWaves();
      break;
    case WaveScriptState::EndConversation:
      if (RunConversation(conversationEnd_)) {
        // Thawed because the world goes on behind the banner of the stage end; the 1 reports the
        // script as finished.
        SetWorldFrozen(false);
        return 1;
      }
      break;
  }
  return 0;
}

void GameModeGameWaveStage::DrawStageOverlay(platform::SpriteBatch& sprite) {
  if (phase_ == WaveScriptState::BeginConversation) conversationBegin_.Draw(sprite);
  if (phase_ == WaveScriptState::EndConversation) conversationEnd_.Draw(sprite);
}

}  // namespace ostrel_game
