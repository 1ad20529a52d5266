#pragma once

#include <cstdint>
#include <memory>

#include "stage/game_mode_game_base.h"

namespace ostrel_game {

class EnemyBase;

/// What the two boss stages share: the black that hides the boss's entrance, its start at the
/// arena's marker and the fight.
namespace boss_steps {

/// What a frame of the boss fade came to.
enum class FadeStep {
  Rising,
  /// The screen is black on this frame: the arena is laid out and the boss appears.
  Entrance,
  Falling,
  /// Clear again: the fade is over.
  Done,
};

/// Up 5 a frame to opaque for 51 frames, then down again for 51.
class BossFade {
 public:
  static constexpr std::int32_t kStep = 5;
  static constexpr std::int32_t kOpaque = 255;

  void Reset() { *this = {}; }
  void Begin() { rising_ = true; }
  FadeStep Update();

  std::int32_t Value() const { return value_; }
  bool IsRising() const { return rising_; }

 private:
  std::int32_t value_ = 0;
  bool rising_ = false;
};

/// Starts `boss` in the stage's world at the first marker point the field holds. A field without
/// one has a broken arena; rather than leave the boss nowhere, it then starts where player 1
/// stands, with a debug line.
void StartBoss(EnemyBase& boss, GameModeGameBase& stage);

/// One frame of the fight: the boss moves and, while it has hit points, offers itself to every
/// player as a lock-on target. True once it is beaten, unless the game is over: the game-over
/// menu decides then.
bool FightBoss(const std::shared_ptr<EnemyBase>& boss, const GameModeGameBase& stage);

}  // namespace boss_steps
}  // namespace ostrel_game
