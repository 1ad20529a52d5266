#pragma once

#include <list>
#include <memory>

#include "actors/items/object_base.h"
#include "platform/result.h"

namespace ostrel_game {

/// A stage's items and player turrets, in the order of adding.
class ObjectManager {
 public:
  ObjectManager(box2d::Box2DManager* world, EffectList* effects, CharacterBulletManager* bullets)
      : world_(world), effects_(effects), bullets_(bullets) {}
  ObjectManager(const ObjectManager&) = delete;
  ObjectManager& operator=(const ObjectManager&) = delete;
  /// Releases the pictures and the sound that `LoadResources` loaded, then every object.
  ~ObjectManager();

  /// Initialises the object at the position (pixels) and angle, then keeps it.
  void Add(std::shared_ptr<ObjectBase> object, float x, float y, float angle);
  /// At every stage initialisation: drops every object, then loads what the objects share.
  [[nodiscard]] HResult LoadResources();
  /// Updates every object and drops those that are finished.
  void Update();
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const;

  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }
  std::size_t size() const { return objects_.size(); }

 private:
  std::list<std::shared_ptr<ObjectBase>> objects_;
  box2d::Box2DManager* world_;
  EffectList* effects_;
  CharacterBulletManager* bullets_;
};

}  // namespace ostrel_game
