#pragma once

#include <cstdint>
#include <span>

#include "engine/sound_manager.h"
#include "stage/conversation/conversation_window.h"
#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// What clearing the last wave of a wave stage does before its closing conversation.
enum class LastWaveEnd {
  /// The players come to the conversation as the wave left them.
  AsTheyStand,
  /// Stock full, weapon ready, back on their feet.
  ResetPlayers,
  /// The wave's walls come down with their sound and its marker points go; the players stay as
  /// they stand.
  LiftWalls,
};

/// Everything that sets one wave stage apart from the others.
struct WaveStageTable {
  std::int32_t stage;
  /// Holds the first wave.
  const char* baseMap;
  const char* music;
  const char* beginConversation;
  const char* endConversation;
  /// The waves after the base map's, in order.
  std::span<const char* const> queuedWaves;
  LastWaveEnd lastWaveEnd;
};

enum class WaveScriptState { BeginConversation, Waves, EndConversation };

/// A stage without a boss: a conversation over the frozen world, its waves one after the other,
/// each placed once the one before is cleared, and a closing conversation. Quitting always
/// returns to the main menu.
class GameModeGameWaveStage : public GameModeGameBase {
 public:
  GameModeGameWaveStage(const WaveStageTable& table, platform::GraphicsDevice& device,
                        const StageSetup& setup);
  ~GameModeGameWaveStage() override;

  WaveScriptState ScriptPhase() const { return phase_; }
  /// The base map's and the queued ones.
  std::int32_t WaveCount() const;
  /// As numbered in the script: 0 the first conversation, 1 to `WaveCount()` the waves, then the
  /// closing conversation.
  std::int32_t ScriptState() const;
  const ConversationWindow& BeginConversation() const { return conversationBegin_; }
  const ConversationWindow& EndConversation() const { return conversationEnd_; }

 protected:
  [[nodiscard]] HResult LoadStage() override;
  int UpdateStageScript() override;
  void DrawStageOverlay(platform::SpriteBatch& sprite) override;

 private:
  void EndWaves();

  const WaveStageTable& table_;
  WaveScriptState phase_ = WaveScriptState::BeginConversation;
  /// From 1, the base map's, while the waves last.
  std::int32_t wave_ = 0;
  ConversationWindow conversationBegin_;
  ConversationWindow conversationEnd_;
  SoundHandle music_;
};

/// The wave stage that plays `kTable`: each of them is a class of its own.
template <const WaveStageTable& kTable>
class WaveStage final : public GameModeGameWaveStage {
 public:
  WaveStage(platform::GraphicsDevice& device, const StageSetup& setup)
      : GameModeGameWaveStage(kTable, device, setup) {}
};

}  // namespace ostrel_game
