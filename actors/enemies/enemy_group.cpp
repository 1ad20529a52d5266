/*
 * Keeps one leader and a list of members alive, updated and drawn. Spawning goes through Create,
 * which passes on the level and the places the group was given. Each tick an enemy is updated,
 * offered to the players as a target, and dropped once its own update returns false. Members do
 * not depend on the leader: they carry on when it is gone.
 */
#include "actors/enemies/enemy_group.h"

#include "actors/characters/character_base.h"
#include "actors/enemies/create_enemy.h"
#include "engine/random.h"

namespace ostrel_game {
namespace {

constexpr double kPixelsPerCell = 64;
/// Members stand within this many pixels of the group's centre on either axis.
constexpr double kMemberSpread = 50;

bool IsWithin(float pixels, std::int32_t firstCell, std::int32_t lastCell) {
  // The quotient keeps its fraction, so the last cell counts only up to its near edge. With cells
  // 0 to 10, a position of 640 pixels gives 10 and is inside, while 648 gives 10.125 and is
  // outside.
  const double cell = pixels / kPixelsPerCell;
  return cell >= firstCell && cell <= lastCell;
}

/// Updates `enemy`, then offers it to every player while it has hit points; false once it is over.
bool UpdateAndOffer(const std::shared_ptr<EnemyBase>& enemy, const EnemyBase::Players& players) {
  // The update comes first, so the test below sees this tick's hit points. An enemy that is
  // playing out its death returns true but is no longer offered.
  const bool alive = enemy->Update(players);
  for (const auto& player : players) {
    if (enemy->HitPoint() > 0) player->OfferLockOnTarget(enemy);
  }
  return alive;
}

}  // namespace

bool InViewCells(const platform::Rect& cells, const platform::Vec2& position) {
  return IsWithin(position.x, cells.left, cells.right) &&
         IsWithin(position.y, cells.top, cells.bottom);
}

EnemyGroup::~EnemyGroup() {
  members_.clear();
  leader_.reset();
}

std::shared_ptr<EnemyBase> EnemyGroup::Create(EnemyType type,
                                              const platform::Vec2& position) const {
  return CreateEnemy(type, level_, *world_, *enemyBullets_, *effects_, *objects_, position);
}

void EnemyGroup::SpawnLeader(EnemyType type, const platform::Vec2& position) {
  // A type that cannot be made leaves the leader empty, so a later call may try again.
  if (!leader_) leader_ = Create(type, position);
}

void EnemyGroup::SpawnMembers(EnemyType type, const platform::Vec2& centre, std::int32_t count) {
  for (std::int32_t made = 0; made < count; ++made) {
    // A draw of 0.25 gives 0.25 * 100 - 50 = -25 pixels. The x offset takes its draw before the y
    // offset; swapping them moves the members for the same random sequence.
    const double dx = RandomUnit::Next() * 2 * kMemberSpread - kMemberSpread;
    const double dy = RandomUnit::Next() * 2 * kMemberSpread - kMemberSpread;
    const platform::Vec2 at{static_cast<float>(centre.x + dx), static_cast<float>(centre.y + dy)};
    // An enemy that could not be made is left out, because Update and Draw use each member without
    // testing it.
    if (std::shared_ptr<EnemyBase> member = Create(type, at)) members_.push_back(std::move(member));
  }
}

bool EnemyGroup::Update(const EnemyBase::Players& players) {
  if (leader_ && !UpdateAndOffer(leader_, players)) leader_.reset();
  for (auto member = members_.begin(); member != members_.end();) {
    // Erasing gives back the iterator after the removed one, so no member is skipped or updated
    // twice.
    member = UpdateAndOffer(*member, players) ? std::next(member) : members_.erase(member);
  }
  return leader_ || !members_.empty();
}

void EnemyGroup::Draw(const platform::Rect& viewCells, platform::SpriteBatch& sprite,
                      const platform::Matrix& view) const {
  if (leader_ && InViewCells(viewCells, leader_->Position())) leader_->Draw(sprite, view);
  for (const auto& member : members_) {
    if (InViewCells(viewCells, member->Position())) member->Draw(sprite, view);
  }
}

}  // namespace ostrel_game
