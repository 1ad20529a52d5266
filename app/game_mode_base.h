#pragma once

#include <memory>

#include "platform/font.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

/// One screen of the game. Always owned by a shared pointer; "app/mode_switch.h" tells how one
/// mode hands over to the next.
class GameModeBase : public std::enable_shared_from_this<GameModeBase> {
 public:
  virtual ~GameModeBase() = default;

  /// Returns the mode of the next frame: itself to stay, another to switch, none to end the game.
  virtual std::shared_ptr<GameModeBase> Update() = 0;
  virtual void Draw(platform::SpriteBatch& sprite, platform::Font& font) = 0;
};

}  // namespace ostrel_game
