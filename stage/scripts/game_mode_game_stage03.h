#pragma once

#include <cstdint>
#include <memory>

#include "actors/enemies/medama_enemy.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "stage/conversation/conversation_window.h"
#include "stage/game_mode_game_base.h"
#include "stage/scripts/boss_steps.h"

namespace ostrel_game {

/// Stage 3, the old shrine, with the great eye at its end: a conversation, three waves, the eye
/// behind a fade to black with a conversation before and after it, a short wait and the closing
/// conversation. Once the eye has appeared, a retry starts at the conversation before it.
class GameModeGameStage03 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data/stage/stage03_ev01.me4";
  static constexpr std::int32_t kStage = 3;
  /// Frames between the eye's defeat and the closing conversation.
  static constexpr std::int32_t kPostBossFrames = 50;

  /// Quitting always returns to the main menu.
  GameModeGameStage03(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2);
  /// The eye's body goes before the stage's world does.
  ~GameModeGameStage03() override;

  /// 0 the first conversation, 1 to 3 the waves, 4 the fade, 5 the conversation before the eye,
  /// 6 the fight, 7 the conversation after it, 8 the wait, 9 the closing conversation.
  std::int32_t ScriptState() const { return scriptState_; }
  /// Empty before the eye's entrance and after the conversation that follows its defeat.
  const std::shared_ptr<MedamaEnemy>& Boss() const { return boss_; }
  std::int32_t BossFadeValue() const { return bossFade_.Value(); }
  std::int32_t PostBossCounter() const { return postBossCounter_; }
  const ConversationWindow& BeginConversation() const { return conversationBegin_; }
  const ConversationWindow& BeforeBossConversation() const { return conversationBeforeBoss_; }
  const ConversationWindow& AfterBossConversation() const { return conversationAfterBoss_; }
  const ConversationWindow& EndConversation() const { return conversationEnd_; }

 protected:
  [[nodiscard]] HResult LoadStage() override;
  int UpdateStageScript() override;
  void DrawStageOverlay(platform::SpriteBatch& sprite) override;
  void DrawBeforeCharacters(platform::SpriteBatch& sprite, const platform::Matrix& view) override;
  void DrawAfterBullets(platform::SpriteBatch& sprite, const platform::Matrix& view) override;

 private:
  [[nodiscard]] HResult LoadFiles();
  /// The arena as the fade left it: its map placed, the players facing up, and a new eye.
  void RestartAtBoss();
  void SpawnBoss();
  void UpdateBossFade();
  void UpdateAfterBoss();

  std::int32_t scriptState_ = 0;
  ConversationWindow conversationBegin_;
  ConversationWindow conversationBeforeBoss_;
  ConversationWindow conversationAfterBoss_;
  ConversationWindow conversationEnd_;
  SoundHandle music_;
  SoundHandle bossMusic_;
  TextureHandle black_;
  boss_steps::BossFade bossFade_;
  /// Kept over retries.
  std::int32_t postBossCounter_ = 0;
  std::shared_ptr<MedamaEnemy> boss_;
};

}  // namespace ostrel_game
