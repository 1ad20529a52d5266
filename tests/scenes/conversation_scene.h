#pragma once

#include <string>
#include <vector>

#include "app/game_mode_base.h"
#include "engine/texture_manager.h"
#include "stage/conversation/conversation_window.h"

namespace test_support {

/// Plays conversations one after another, and then from the first again, over a night backdrop.
/// Player 1's keys drive them as in a stage. Prints "playing" and "finished" with each file.
class ConversationScene final : public ostrel_game::GameModeBase {
 public:
  explicit ConversationScene(std::vector<std::string> files) : files_(std::move(files)) {}
  ~ConversationScene() override;

  [[nodiscard]] HResult Init();

  std::shared_ptr<GameModeBase> Update() override;
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override;

 private:
  HResult Play(std::size_t index);

  std::vector<std::string> files_;
  std::size_t playing_ = 0;
  ostrel_game::ConversationWindow conversation_;
  ostrel_game::TextureHandle backdrop_;
};

}  // namespace test_support
