/*
 * Keeps the nearest enemy offered to a character as its lock-on target. The target is held weakly,
 * so an enemy that is destroyed simply gives way to the next offer.
 */
#include <memory>
#include <optional>

#include "actors/characters/character_base.h"
#include "actors/enemies/enemy_base.h"

namespace ostrel_game {
namespace {

/// Pixels; nothing while the enemy has no body.
std::optional<platform::Vec2> PositionOf(const EnemyBase& enemy) {
  const auto& body = enemy.GetBody();
  if (!body || !body->Exists()) return std::nullopt;
  return body->GetPositionPixels();
}

}  // namespace

void CharacterBase::OfferLockOnTarget(const std::weak_ptr<EnemyBase>& candidate) {
  const std::shared_ptr<EnemyBase> target = lockOnTarget_.lock();
  if (!target) {
    // Taken without a look at its body; a later offer that has one replaces it if it has none.
    lockOnTarget_ = candidate;
    return;
  }
  const std::shared_ptr<EnemyBase> offered = candidate.lock();
  const auto offeredAt = offered ? PositionOf(*offered) : std::nullopt;
  if (!offeredAt) return;
  const auto targetAt = PositionOf(*target);
  const platform::Vec2 at = BodyPosition();
  // Squares are enough to compare: offsets (30, 40) and (60, 0) give 2500 and 3600, so the first
  // is nearer.
  const auto squaredDistance = [at](platform::Vec2 p) {
    return (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
  };
  // A tie keeps the enemy offered first.
  if (!targetAt || squaredDistance(*offeredAt) < squaredDistance(*targetAt)) {
    lockOnTarget_ = candidate;
  }
}

}  // namespace ostrel_game
