#include <memory>

#include "actors/bullets/target_position.h"
#include "actors/characters/character_base.h"

namespace ostrel_game {

void CharacterBase::OfferLockOnTarget(const std::weak_ptr<EnemyBase>& candidate) {
  const std::shared_ptr<EnemyBase> target = lockOnTarget_.lock();
  const std::shared_ptr<EnemyBase> offered = candidate.lock();
  if (!target) {
    lockOnTarget_ = candidate;
    return;
  }
  if (!offered) return;
  const auto targetAt = TargetPosition(*target);
  const auto offeredAt = TargetPosition(*offered);
  if (!offeredAt) return;
  if (!targetAt) {
    lockOnTarget_ = candidate;
    return;
  }
  const platform::Vec2 at = BodyPosition();
  const auto squaredDistance = [at](platform::Vec2 p) {
    return (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
  };
  // A tie keeps the enemy offered first.
  if (squaredDistance(*offeredAt) < squaredDistance(*targetAt)) lockOnTarget_ = candidate;
}

}  // namespace ostrel_game
