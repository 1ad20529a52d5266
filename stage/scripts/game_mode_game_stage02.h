#pragma once

#include <cstdint>

#include "engine/sound_manager.h"
#include "stage/conversation/conversation_window.h"
#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// Stage 2, the dark post town: a conversation, two waves and a closing conversation.
class GameModeGameStage02 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data/stage/stage02_ev01.me4";
  static constexpr std::int32_t kStage = 2;

  /// Quitting always returns to the main menu.
  GameModeGameStage02(std::int32_t difficulty, platform::GraphicsDevice& device, bool twoPlayers,
                      std::int32_t maxHitPoint, const PlayerSetup& player1,
                      const PlayerSetup& player2);
  ~GameModeGameStage02() override;

  /// 0 the first conversation, 1 and 2 the waves, 3 the closing conversation.
  std::int32_t ScriptState() const { return scriptState_; }
  const ConversationWindow& BeginConversation() const { return conversationBegin_; }
  const ConversationWindow& EndConversation() const { return conversationEnd_; }

 protected:
  [[nodiscard]] HResult LoadStage() override;
  int UpdateStageScript() override;
  void DrawStageOverlay(platform::SpriteBatch& sprite) override;

 private:
  std::int32_t scriptState_ = 0;
  ConversationWindow conversationBegin_;
  ConversationWindow conversationEnd_;
  SoundHandle music_;
};

}  // namespace ostrel_game
