/*
 * Hands the texture and sound managers what their loads need, and takes it away again once their
 * caches are empty.
 */
#include "engine/resource_managers.h"

#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

void InitResourceManagers(platform::System& system, platform::GraphicsDevice& device) {
  TextureManager::Instance().SetDevice(&device);
  SoundManager::Instance().InitDirectSound(system);
}

void ReleaseResourceManagers() {
  SoundManager::Instance().ReleaseAll();
  TextureManager::Instance().ReleaseAll();
  TextureManager::Instance().SetDevice(nullptr);
}

}  // namespace ostrel_game
