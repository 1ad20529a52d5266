#pragma once

#include <cstdint>
#include <memory>

#include "actors/enemies/sira_yuki_enemy.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "stage/conversation/conversation_window.h"
#include "stage/game_mode_game_base.h"
#include "stage/scripts/boss_steps.h"

namespace ostrel_game {

/// Stage 6, the summit, with the snow spirit at its end: a conversation, one wave, the spirit
/// behind a fade to black with a conversation before and after it; the ending follows. Once the
/// spirit has appeared, a retry starts at the conversation before it.
class GameModeGameStage06 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data/stage/stage06_ev01.me4";
  static constexpr std::int32_t kStage = 6;

  /// Quitting always returns to the main menu.
  GameModeGameStage06(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2);
  /// The spirit's body goes before the stage's world does.
  ~GameModeGameStage06() override;

  /// 0 the first conversation, 1 the wave, 2 the fade, 3 the conversation before the spirit,
  /// 4 the fight, 5 the conversation after it.
  std::int32_t ScriptState() const { return scriptState_; }
  /// Empty before the spirit's entrance; kept, beaten, until the stage ends.
  const std::shared_ptr<SiraYukiEnemy>& Boss() const { return boss_; }
  std::int32_t BossFadeValue() const { return bossFade_.Value(); }
  const ConversationWindow& BeginConversation() const { return conversationBegin_; }
  const ConversationWindow& BeforeBossConversation() const { return conversationBeforeBoss_; }
  const ConversationWindow& AfterBossConversation() const { return conversationAfterBoss_; }

 protected:
  [[nodiscard]] HResult LoadStage() override;
  int UpdateStageScript() override;
  void DrawStageOverlay(platform::SpriteBatch& sprite) override;
  void DrawBeforeCharacters(platform::SpriteBatch& sprite, const platform::Matrix& view) override;

 private:
  [[nodiscard]] HResult LoadFiles();
  void SpawnBoss();
  void UpdateBossFade();

  std::int32_t scriptState_ = 0;
  ConversationWindow conversationBegin_;
  ConversationWindow conversationBeforeBoss_;
  ConversationWindow conversationAfterBoss_;
  SoundHandle music_;
  SoundHandle bossMusic_;
  std::shared_ptr<SiraYukiEnemy> boss_;
  TextureHandle black_;
  boss_steps::BossFade bossFade_;
};

}  // namespace ostrel_game
