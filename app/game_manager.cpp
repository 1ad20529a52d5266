#include "app/game_manager.h"

#include <utility>

#include "app/batch.h"
#include "app/door_transition.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "engine/input/key_config.h"
#include "platform/heap_policy.h"

namespace ostrel_game {

GameManager::GameManager(platform::GraphicsDevice& device, platform::Window& window,
                         GameContent& content)
    : content_(content), sprite_(device), font_({92, 700, "MS UI Gothic"}) {
  MainWindow = &window;
  MainDevice = &device;
  MainSprite = &sprite_;
  MainStageExits = &content_;
  LoadKeyConfig(MainWindow);
  current_ = content_.CreateFirstMode(device);
}

HResult GameManager::Init() {
  if (Failed(LoadingScreenTextures.Load()) || Failed(LoadDoorSounds())) return E_FAIL;
  // Before the loading screen starts: the device is its thread's alone until it stops.
  MainDevice->SetSampler(kGameFiltering);

  StartLoadingScreen();
  const HResult loaded =
      Failed(content_.LoadWeaponTextures()) ? E_FAIL : content_.LoadResources(*current_);
  StopLoadingScreen();
  if (Failed(loaded)) return E_FAIL;
  OpenDoors();
  return S_OK;
}

bool GameManager::Update() {
  if (QuitRequested) {
    if (Failed(content_.SaveProgress())) EndsInFailure = true;
    return false;
  }
  std::shared_ptr<GameModeBase> next = current_->Update();
  if (!next) return false;
  const bool switched = next != current_;
  current_ = std::move(next);
  // The mode that left is gone now, behind the doors: what it held goes back to the system, or
  // the heap would keep it for the modes to come.
  if (switched) platform::ReturnFreePagesToTheSystem();
  UpdateDoorTransition();
  return true;
}

void GameManager::Draw() {
  DrawDoorTransition();
  current_->Draw(sprite_, font_);
}

void GameManager::Release() {
  MainWindow = nullptr;
  LoadingScreenTextures.Release();
  current_.reset();
  content_.ReleaseWeaponTextures();
  ReleaseDoorSounds();
  MainStageExits = nullptr;
  MainSprite = nullptr;
  MainDevice = nullptr;
}

}  // namespace ostrel_game
