#pragma once

#include "platform/matrix.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

namespace box2d {
class Box2DManager;
}

class CharacterBulletManager;
class EffectList;

/// What the object list holds: the items and the player turrets.
class ObjectBase {
 public:
  virtual ~ObjectBase() = default;

  /// Once, by `ObjectManager::Add`. Pixels and radians.
  virtual void Init(float x, float y, float angle, box2d::Box2DManager* world, EffectList* effects,
                    CharacterBulletManager* bullets) = 0;
  /// One world tick; false once the object is finished.
  virtual bool Update() = 0;
  virtual void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const = 0;
};

}  // namespace ostrel_game
