/*
 * Owns the stage's groups and spawners and drives both from one update. The two lists feed each
 * other: a spawner asks for the live count and, when it is low enough, calls AddGroup, which the
 * next tick then updates. Shared pictures and sounds are handled through a table of load and
 * release functions, so a new enemy class has to be entered there to get its resources.
 */
#include "actors/enemies/enemy_manager.h"

#include <array>

#include "actors/enemies/general_enemy.h"
#include "actors/enemies/medama_enemy.h"
#include "actors/enemies/medamas_ubordinate_enemy.h"
#include "actors/enemies/sira_yuki_enemy.h"
#include "actors/enemies/snow_slave_enemy.h"

namespace ostrel_game {
namespace {

// A pair of static functions of one class. Loading and releasing both walk the same table, so
// neither can miss a class that the other handles.
struct EnemyClass {
  HResult (*load)();
  void (*release)();
};

/// In the order of loading.
constexpr std::array kEnemyClasses = {
    EnemyClass{&GeneralEnemy::LoadResources, &GeneralEnemy::ReleaseResources},
    EnemyClass{&MedamaEnemy::LoadResources, &MedamaEnemy::ReleaseResources},
    EnemyClass{&MedamasUbordinateEnemy::LoadResources, &MedamasUbordinateEnemy::ReleaseResources},
    EnemyClass{&EnemySpawnObject::LoadResources, &EnemySpawnObject::ReleaseResources},
    EnemyClass{&SnowSlaveEnemy::LoadResources, &SnowSlaveEnemy::ReleaseResources},
    EnemyClass{&SiraYukiEnemy::LoadResources, &SiraYukiEnemy::ReleaseResources},
};

}  // namespace

EnemyManager::~EnemyManager() {
  // Enemies still exist while this runs, so destroying one afterwards must not need the shared
  // resources. Every class is released, even if loading stopped before it.
  for (const EnemyClass& enemy : kEnemyClasses) enemy.release();
  spawnObjects_.clear();
  groups_.clear();
}

HResult EnemyManager::LoadResources() {
  Clear();
  for (const EnemyClass& enemy : kEnemyClasses) {
    // Classes loaded before the failing one are not released here; the destructor does that.
    if (Failed(enemy.load())) return E_FAIL;
  }
  return S_OK;
}

void EnemyManager::Clear() {
  groups_.clear();
  spawnObjects_.clear();
}

void EnemyManager::Update(const EnemyBase::Players& players) {
  // Groups go before spawners, so enemies that finished in this tick are already out of the count
  // a spawner reads. A group added below gets its first update in the next tick, but a later
  // spawner in the same pass already counts it.
  for (auto group = groups_.begin(); group != groups_.end();) {
    group = (*group)->Update(players) ? std::next(group) : groups_.erase(group);
  }
  for (auto spawner = spawnObjects_.begin(); spawner != spawnObjects_.end();) {
    spawner = (*spawner)->Update() ? std::next(spawner) : spawnObjects_.erase(spawner);
  }
}

void EnemyManager::AddGroup(const platform::Vec2& position, EnemyType type,
                            std::int32_t extraCount) {
  auto group = std::make_shared<EnemyGroup>(level_, *world_, *enemyBullets_, *effects_, *objects_);
  group->SpawnLeader(type, position);
  group->SpawnMembers(type, position, extraCount);
  // The group is added even if none of its enemies could be made; its next update then returns
  // false and it is dropped.
  groups_.push_back(std::move(group));
}

void EnemyManager::AddSpawnObject(const platform::Vec2& position, float angle) {
  spawnObjects_.push_back(
      std::make_shared<EnemySpawnObject>(position, angle, *world_, *this, *effects_));
}

void EnemyManager::DrawSpawnObjects(const platform::Rect& viewCells, platform::SpriteBatch& sprite,
                                    const platform::Matrix& view) const {
  for (const auto& spawner : spawnObjects_) {
    if (InViewCells(viewCells, spawner->Position())) spawner->Draw(sprite, view);
  }
}

std::uint32_t EnemyManager::CountLiveEnemies() const {
  std::uint32_t count = 0;
  for (const auto& group : groups_) {
    // A leader with 4 members counts as 5; with 2 spawners on the stage the result is 7.
    count += (group->GetLeader() ? 1 : 0) + static_cast<std::uint32_t>(group->Members().size());
  }
  return count + static_cast<std::uint32_t>(spawnObjects_.size());
}

}  // namespace ostrel_game
