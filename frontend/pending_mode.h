#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/game_mode_base.h"

namespace ostrel_game {

/// A mode built when the player chose it, whose `Init` waits until the doors are shut.
struct PendingMode {
  std::shared_ptr<GameModeBase> mode;
  std::function<HResult()> init;

  explicit operator bool() const { return mode != nullptr; }

  /// The mode once initialised; none when there is none or its `Init` fails.
  std::shared_ptr<GameModeBase> Initialise() const {
    if (!mode || Failed(init())) return nullptr;
    return mode;
  }
};

template <class Mode>
PendingMode Pending(std::shared_ptr<Mode> mode) {
  Mode* const raw = mode.get();
  return {std::move(mode), [raw] { return raw->Init(); }};
}

}  // namespace ostrel_game
