#pragma once

#include <memory>
#include <vector>

#include "engine/texture_manager.h"
#include "platform/font.h"
#include "platform/result.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

class CharacterBase;

/// The panel at the bottom right of each player's half: the weapon with its magazine, and the
/// special attack with its stock, on a dark board that holds both lines.
class WeaponStatusDisplay {
 public:
  using Players = std::vector<std::shared_ptr<CharacterBase>>;
  /// The board's top left from the bottom right corner of a player's half.
  static constexpr platform::Vec2 kBoardFromCorner{-294, -148};

  /// The players belong to the stage and outlive the panel.
  explicit WeaponStatusDisplay(const Players& players);

  /// The board; a retry keeps the one it holds.
  [[nodiscard]] HResult LoadResources();
  void Release() { board_.Release(); }
  void Draw(platform::SpriteBatch& sprite);

 private:
  platform::Font font_;
  TextureHandle board_;
  const Players* players_;
};

}  // namespace ostrel_game
