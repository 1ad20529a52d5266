#pragma once

#include "actors/bullets/bullet_manager.h"

namespace ostrel_game {

/// The bullets of the enemies and bosses. It holds what the enemy bullet classes share, from
/// `LoadResources` to the destructor.
class EnemyBulletManager final : public BulletManager {
 public:
  using BulletManager::BulletManager;
  /// Releases every shared picture and sound, then the bullets that are left.
  ~EnemyBulletManager() override;

  /// Empties the list, then loads each bullet class's picture and hit sound; E_FAIL when one
  /// failed.
  [[nodiscard]] HResult LoadResources() override;
};

}  // namespace ostrel_game
