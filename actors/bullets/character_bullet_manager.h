#pragma once

#include "actors/bullets/bullet_manager.h"

namespace ostrel_game {

/// The bullets of the players' weapons and of the player turret. It owns the pictures and sounds
/// that those bullet classes share, and the pictures of the hit sparks, fireballs and trail puffs
/// that they leave, which the enemies use too: they exist from `LoadResources` to the destructor.
class CharacterBulletManager final : public BulletManager {
 public:
  using BulletManager::BulletManager;
  ~CharacterBulletManager() override;

  /// Empties the list, then loads each bullet class's resources; E_FAIL when one failed.
  [[nodiscard]] HResult LoadResources() override;
};

}  // namespace ostrel_game
