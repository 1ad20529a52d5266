#pragma once

#include <cstdint>

namespace ostrel_game {

enum class CharacterState : std::int32_t {
  /// Walks, turns, fires, and may start a dodge or a special attack.
  Normal,
  Dodge,
  /// The special attack, which the tuning file calls the mortal attack.
  MortalAttack,
  /// Out of hit points. The stage counts these frames for its game over.
  Down,
};

}  // namespace ostrel_game
