#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <span>

#include "actors/bullets/bullet_base.h"
#include "platform/result.h"

namespace ostrel_game {

/// What one bullet class shares among its bullets: loaded and released by the manager of its side.
struct BulletClassResources {
  HResult (*load)();
  void (*release)();
};

template <class Bullet>
constexpr BulletClassResources kResourcesOf{&Bullet::LoadResources, &Bullet::ReleaseResources};

/// The bullets of one side of a stage, in the order they were fired. A stage has one for the
/// players and their turrets, `CharacterBulletManager`, and one for the enemies.
class BulletManager {
 public:
  /// Neither is owned; both outlive the manager.
  BulletManager(box2d::Box2DManager& world, EffectList& effects)
      : world_(&world), effects_(&effects) {}
  BulletManager(const BulletManager&) = delete;
  BulletManager& operator=(const BulletManager&) = delete;
  virtual ~BulletManager() = default;

  /// Loads what the manager's bullet classes share; at each stage initialisation, also on a retry.
  [[nodiscard]] virtual HResult LoadResources() = 0;

  /// Starts the bullet at `position` (pixels) along `angle` and keeps it. An empty pointer is
  /// refused with a debug line.
  void Add(std::shared_ptr<BulletBase> bullet, const platform::Vec2& position, float angle);
  /// Updates every bullet in order and drops, at once, each one that is over.
  void Update();
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const;

  std::size_t size() const { return bullets_.size(); }

 protected:
  void Clear() { bullets_.clear(); }
  /// Empties the list, then loads each class's resources in order: all of them, so that the debug
  /// output names everything missing. E_FAIL when one failed.
  [[nodiscard]] HResult LoadClasses(std::span<const BulletClassResources> classes);
  /// Releases each class's resources, then the bullets that are left.
  void ReleaseClasses(std::span<const BulletClassResources> classes);

 private:
  std::list<std::shared_ptr<BulletBase>> bullets_;
  box2d::Box2DManager* world_;
  EffectList* effects_;
};

}  // namespace ostrel_game
