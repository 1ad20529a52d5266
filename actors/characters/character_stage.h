#pragma once

#include <cstdint>

#include "actors/characters/shared_max_hit_point.h"

namespace ostrel_game {

namespace box2d {
class Box2DManager;
}

class CharacterBulletManager;
class EffectList;
class ObjectManager;

/// What a stage lends each of its characters. None of it is owned; the stage keeps all of it for
/// longer than its characters live.
struct CharacterStage {
  box2d::Box2DManager* world = nullptr;
  EffectList* effects = nullptr;
  CharacterBulletManager* bullets = nullptr;
  ObjectManager* objects = nullptr;
  SharedMaxHitPoint* sharedMaxHitPoint = nullptr;
  /// The stage's difficulty, which the special attacks grow with (`PlayerAttackFactor`).
  std::int32_t difficulty = 1;
};

}  // namespace ostrel_game
