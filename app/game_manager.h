#pragma once

#include <memory>

#include "app/game_content.h"
#include "platform/window.h"

namespace ostrel_game {

/// Runs one mode at a time.
class GameManager {
 public:
  GameManager(platform::GraphicsDevice& device, platform::Window& window, GameContent& content);
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;
  ~GameManager() { Release(); }

  /// Loads what every mode shares and opens the doors on the first one.
  [[nodiscard]] HResult Init();
  /// One frame; false ends the game.
  bool Update();
  /// The doors and the mode, between the device's `BeginFrame` and `EndFrame`.
  void Draw();

 private:
  void Release();

  GameContent& content_;
  platform::SpriteBatch sprite_;
  platform::Font font_;
  std::shared_ptr<GameModeBase> current_;
};

}  // namespace ostrel_game
