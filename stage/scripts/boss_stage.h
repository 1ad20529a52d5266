#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "stage/conversation/conversation_window.h"
#include "stage/game_mode_game_base.h"
#include "stage/scripts/boss_steps.h"

namespace ostrel_game {

class EnemyBase;

/// Everything that sets one boss stage apart from the other.
struct BossStageTable {
  /// What follows the conversation after the fight, when the stage does not end with it.
  struct Epilogue {
    /// Frames between that conversation and the closing one, over the moving world.
    std::int32_t waitFrames;
    const char* endConversation;
  };

  std::int32_t stage;
  /// Holds the first wave.
  const char* baseMap;
  const char* music;
  const char* bossMusic;
  const char* beginConversation;
  const char* beforeBossConversation;
  const char* afterBossConversation;
  /// The waves after the base map's, in order; the last lays out the boss's arena.
  std::span<const char* const> queuedMaps;
  /// Where every player turns as the stage starts from its beginning; none: as they stand.
  std::optional<float> startFacing;
  /// Where every player turns as the boss enters; none: as they stand.
  std::optional<float> bossFacing;
  /// None: the stage ends with the conversation after the fight, and the beaten boss stays.
  std::optional<Epilogue> epilogue;
};

/// The steps of a boss stage, in order. Those from `BossFight` on are after the checkpoint.
enum class BossScriptState {
  BeginConversation,
  Waves,
  /// The black rises, the boss enters behind it, and it falls again.
  BossFade,
  BeforeBossConversation,
  BossFight,
  AfterBossConversation,
  /// Only with an epilogue: the boss is gone and the world moves on for a while.
  PostBossWait,
  EndConversation,
};

/// A stage that ends with a boss: a conversation over the frozen world, its waves, the boss behind
/// a fade to black with a conversation before and after the fight, and its epilogue if it has
/// one. A retry once the fight has begun starts again at the conversation before the boss, with
/// the arena laid out and a new boss; a retry before it starts the whole stage again. Quitting
/// always returns to the main menu.
class GameModeGameBossStage : public GameModeGameBase {
 public:
  GameModeGameBossStage(const BossStageTable& table, platform::GraphicsDevice& device,
                        const StageSetup& setup);
  /// The boss's body goes before the stage's world does.
  ~GameModeGameBossStage() override;

  BossScriptState ScriptPhase() const { return phase_; }
  /// The base map's and the queued ones but the arena.
  std::int32_t WaveCount() const;
  /// As numbered in the script: 0 the first conversation, 1 to `WaveCount()` the waves, then one
  /// number for each later state in the order of `BossScriptState`.
  std::int32_t ScriptState() const;
  std::int32_t BossFadeValue() const { return bossFade_.Value(); }
  /// Kept over retries.
  std::int32_t PostBossCounter() const { return postBossCounter_; }
  const ConversationWindow& BeginConversation() const { return conversationBegin_; }
  const ConversationWindow& BeforeBossConversation() const { return conversationBeforeBoss_; }
  const ConversationWindow& AfterBossConversation() const { return conversationAfterBoss_; }
  const ConversationWindow& EndConversation() const { return conversationEnd_; }

 protected:
  /// A boss of the stage's kind, not yet started.
  virtual std::shared_ptr<EnemyBase> NewBoss() = 0;
  /// Empty before the boss's entrance, and after its epilogue has begun.
  const std::shared_ptr<EnemyBase>& BossEnemy() const { return boss_; }

  [[nodiscard]] HResult LoadStage() override;
  int UpdateStageScript() override;
  void DrawStageOverlay(platform::SpriteBatch& sprite) override;
  void DrawBeforeCharacters(platform::SpriteBatch& sprite, const platform::Matrix& view) override;

 private:
  [[nodiscard]] HResult LoadFiles();
  /// The arena as the fade left it: its map placed, the players facing the boss, and a new boss.
  void RestartAtBoss();
  void SpawnBoss();
  /// Every player turns there, if the table says where.
  void TurnPlayersTo(const std::optional<float>& facing);
  void UpdateBossFade();
  /// 1 on the frame the stage is cleared.
  int UpdateAfterBoss();
  void UpdatePostBossWait();

  const BossStageTable& table_;
  BossScriptState phase_ = BossScriptState::BeginConversation;
  /// From 1, the base map's, while the waves last.
  std::int32_t wave_ = 0;
  ConversationWindow conversationBegin_;
  ConversationWindow conversationBeforeBoss_;
  ConversationWindow conversationAfterBoss_;
  /// Loaded only for an epilogue.
  ConversationWindow conversationEnd_;
  SoundHandle music_;
  SoundHandle bossMusic_;
  TextureHandle black_;
  boss_steps::BossFade bossFade_;
  /// Set to 0 only as the stage is built, so that a retry counts on from where it was.
  std::int32_t postBossCounter_ = 0;
  std::shared_ptr<EnemyBase> boss_;
};

}  // namespace ostrel_game
