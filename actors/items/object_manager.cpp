/*
 * Owns the stage's objects through shared pointers and passes each one the world, effects and
 * bullets it was built with. Those three are plain pointers, so they must outlive their use here.
 */
#include "actors/items/object_manager.h"

#include "actors/items/item_base.h"
#include "actors/items/player_turret.h"

namespace ostrel_game {

ObjectManager::~ObjectManager() {
  PlayerTurret::Picture.Release();
  PlayerTurret::ShotSound.Release();
  ItemBase::Picture.Release();
  objects_.clear();
}

void ObjectManager::Add(std::shared_ptr<ObjectBase> object, float x, float y, float angle) {
  object->Init(x, y, angle, world_, effects_, bullets_);
  objects_.push_back(std::move(object));
}

HResult ObjectManager::LoadResources() {
  objects_.clear();
  // A failure returns at once and keeps what was loaded before it; the destructor releases all
  // three.
  if (Failed(PlayerTurret::Picture.Load("data/texture/playerturret.png"))) return E_FAIL;
  if (Failed(PlayerTurret::ShotSound.Load("data/sound/se_playerturret_shot1.wav"))) return E_FAIL;
  if (Failed(ItemBase::Picture.Load("data/texture/items.png"))) return E_FAIL;
  return S_OK;
}

void ObjectManager::Update() {
  for (auto object = objects_.begin(); object != objects_.end();) {
    // Erasing yields the following element, so removal during the walk skips nobody.
    object = (*object)->Update() ? std::next(object) : objects_.erase(object);
  }
}

void ObjectManager::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  for (const auto& object : objects_) object->Draw(sprite, view);
}

}  // namespace ostrel_game
