#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "actors/characters/player_setup.h"

namespace ostrel_game {

/// What a stage mode is built with. The menus fill in who plays and how; each stage's script
/// gives its own number and base map through `ForStage`.
struct StageSetup {
  /// 1 to 6.
  std::int32_t stage = 1;
  /// The field's first event map.
  std::string baseMap;
  std::int32_t difficulty = 1;
  PlayerSetup player1;
  bool twoPlayers = false;
  std::int32_t maxHitPoint = 0;
  /// Kept in a one-player game too; the stage hands both setups back when it is cleared.
  PlayerSetup player2;
  /// Whether quitting the stage returns to the title rather than the main menu.
  bool backToTitle = false;

  /// The same players and choices on stage `number`, whose field starts with `map`.
  StageSetup ForStage(std::int32_t number, std::string map) const {
    StageSetup setup = *this;
    setup.stage = number;
    setup.baseMap = std::move(map);
    return setup;
  }
};

}  // namespace ostrel_game
