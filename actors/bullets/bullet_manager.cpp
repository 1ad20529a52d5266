/*
 * Keeps fired bullets in a list from `Add`, which starts each one first, until their own `Update`
 * returns false; loading and releasing the shared resources both empty the list.
 */
#include "actors/bullets/bullet_manager.h"

#include "platform/debug_output.h"

namespace ostrel_game {

void BulletManager::Add(std::shared_ptr<BulletBase> bullet, const platform::Vec2& position,
                        float angle) {
  if (!bullet) {
    platform::DebugOutput("空の弾は追加できません。\n");
    return;
  }
  bullet->Start(position, angle, *world_, *effects_);
  bullets_.push_back(std::move(bullet));
}

HResult BulletManager::LoadClasses(std::span<const BulletClassResources> classes) {
  Clear();
  HResult result = S_OK;
  for (const BulletClassResources& bullet : classes) {
    if (Failed(bullet.load())) result = E_FAIL;
  }
  return result;
}

void BulletManager::ReleaseClasses(std::span<const BulletClassResources> classes) {
  for (const BulletClassResources& bullet : classes) bullet.release();
  Clear();
}

void BulletManager::Update() {
  for (auto bullet = bullets_.begin(); bullet != bullets_.end();) {
    // The successor is looked up after the bullet's own update, so a bullet appended during that
    // update still gets its first update in this same pass.
    bullet = (*bullet)->Update() ? std::next(bullet) : bullets_.erase(bullet);
  }
}

void BulletManager::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  for (const std::shared_ptr<BulletBase>& bullet : bullets_) bullet->Draw(sprite, view);
}

}  // namespace ostrel_game
