#pragma once

#include <memory>
#include <vector>

#include "platform/font.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

class CharacterBase;

/// The panel at the bottom right of each player's half: the weapon with its magazine, and the
/// special attack with its stock.
class WeaponStatusDisplay {
 public:
  using Players = std::vector<std::shared_ptr<CharacterBase>>;

  /// The players belong to the stage and outlive the panel.
  explicit WeaponStatusDisplay(const Players& players);

  void Draw(platform::SpriteBatch& sprite);

 private:
  platform::Font font_;
  const Players* players_;
};

}  // namespace ostrel_game
