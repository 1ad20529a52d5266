#pragma once

#include <cstdint>

#include "app/display_settings.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/geometry.h"
#include "stage/conversation/conversation_window.h"
#include "stage/game_mode_game_base.h"

namespace ostrel_game {

/// Stage 1, the river at night, where the story begins after its prologue: the title's logo and
/// the prologue's text scroll by over black behind the shut doors, then the first conversation
/// and three waves, then the closing conversation.
class GameModeGameStage01 : public GameModeGameBase {
 public:
  static constexpr const char* kBaseMap = "data/stage/stage01_ev01.me4";
  static constexpr std::int32_t kStage = 1;
  /// Where the prologue's text starts: its right end at the right edge of the screen.
  static constexpr float kTextStartX = -3567;
  static constexpr platform::Vec3 kLogoStart{DisplayConfig::ScreenWidth / 2 + 40,
                                             DisplayConfig::ScreenHeight / 2, 0};
  /// The text stands still for this many frames before it scrolls.
  static constexpr std::int32_t kStillFrames = 120;
  static constexpr float kScrollSpeed = 1.5f;
  /// While player 1 holds `Bom`.
  static constexpr float kFastScrollSpeed = 60;

  /// Quitting returns to the title when the setup says so, as after a new game started there.
  GameModeGameStage01(platform::GraphicsDevice& device, const StageSetup& setup);
  ~GameModeGameStage01() override;

  /// 0 the prologue, 1 the first conversation, 2 to 4 the waves, 5 the closing conversation.
  std::int32_t ScriptState() const { return scriptState_; }
  float BlackAlpha() const { return blackAlpha_; }
  float LogoAlpha() const { return logoAlpha_; }
  float TextX() const { return textX_; }
  const platform::Vec3& LogoPosition() const { return logoPosition_; }
  bool IsPrologueRunning() const { return prologueRunning_; }
  const ConversationWindow& BeginConversation() const { return conversationBegin_; }
  const ConversationWindow& EndConversation() const { return conversationEnd_; }

 protected:
  [[nodiscard]] HResult LoadStage() override;
  int UpdateStageScript() override;
  void DrawStageOverlay(platform::SpriteBatch& sprite) override;

 private:
  void UpdatePrologue();
  void DrawPrologue(platform::SpriteBatch& sprite) const;

  std::int32_t scriptState_ = 0;
  ConversationWindow conversationBegin_;
  ConversationWindow conversationEnd_;
  SoundHandle music_;
  TextureHandle black_;
  TextureHandle prologueText_;
  TextureHandle logo_;
  float blackAlpha_ = 0;
  float logoAlpha_ = 0;
  float textX_ = kTextStartX;
  platform::Vec3 logoPosition_ = kLogoStart;
  std::int32_t frameCounter_ = 0;
  bool prologueRunning_ = true;
};

}  // namespace ostrel_game
