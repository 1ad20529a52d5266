/*
 * Draws an animated screen from a second thread while the main thread loads. Ownership of the
 * device passes back and forth: `StartLoadingScreen` releases it before the thread starts, the
 * thread acquires it, and `StopLoadingScreen` takes it back only after joining.
 * `LoadingScreenActive` tells the thread when to end, and the mutex and condition variable cut its
 * pause short.
 */
#include "app/loading_screen.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/batch.h"
#include "app/globals.h"

namespace ostrel_game {
namespace {

using platform::kWhite;

constexpr std::chrono::milliseconds kPause{60};

struct Picture {
  // A pointer to member, so that prefetching and loading walk the same table with the same paths.
  TextureHandle LoadingScreenPictures::*handle;
  const char* path;
};

constexpr Picture kPictures[] = {
    {&LoadingScreenPictures::caption, "data/texture/nowloading.png"},
    {&LoadingScreenPictures::background, "data/texture/nowloading_back.png"},
    {&LoadingScreenPictures::wheel, "data/texture/kazaguruma.png"},
    {&LoadingScreenPictures::stick, "data/texture/kazaguruma_bou.png"},
};
/// All of them are drawn at their own size; turning keeps the wheel's.
constexpr auto kOwnSize = platform::MipChain::None;
constexpr float kWheelTurnPerPass = -0.6f;

// Joined before it is assigned again; assigning to a thread that is still joinable would terminate
// the program.
std::thread loadingThread;
/// Wakes the thread from its pause when the screen stops, so that the next mode need not wait.
std::mutex pauseMutex;
std::condition_variable pauseEnds;

void DrawLoadingScreen(platform::SpriteBatch& sprite) {
  const LoadingScreenPictures& pictures = LoadingScreenTextures;
  BeginBatch(sprite, platform::kSpriteAlphaBlend);
  sprite.SetTransform({});
  sprite.Draw(pictures.background.Get(), {}, {}, {}, kWhite);
  sprite.Draw(pictures.caption.Get(), {}, {}, {870, 615, 0}, kWhite);
  LoadingWheelAngle += kWheelTurnPerPass;
  sprite.SetTransform(platform::MatrixRotationZ(LoadingWheelAngle) *
                      platform::MatrixTranslation(1165, 610, 0));
  sprite.Draw(pictures.wheel.Get(), {}, {63, 63, 0}, {}, kWhite);
  sprite.End();
}

void LoadingScreenThread() {
  MainDevice->AcquireOnThisThread();
  while (LoadingScreenActive) {
    if (Succeeded(MainDevice->BeginFrame())) {
      DrawLoadingScreen(*MainSprite);
      MainDevice->EndFrame();
    }
    MainDevice->Present(PresentRect);
    std::unique_lock lock(pauseMutex);
    pauseEnds.wait_for(lock, kPause, [] { return !LoadingScreenActive; });
  }
  MainDevice->ReleaseFromThisThread();
}

}  // namespace

void LoadingScreenPictures::Prefetch() {
  for (const Picture& picture : kPictures) {
    TextureManager::Instance().Prefetch(picture.path, kOwnSize);
  }
}

HResult LoadingScreenPictures::Load() {
  for (const Picture& picture : kPictures) {
    if (Failed((this->*picture.handle).Load(picture.path, kOwnSize))) return E_FAIL;
  }
  return S_OK;
}

void StartLoadingScreen() {
  // `exchange` returns the old value, so a second start leaves the running thread alone.
  if (LoadingScreenActive.exchange(true)) return;
  MainDevice->ReleaseFromThisThread();
  loadingThread = std::thread(LoadingScreenThread);
}

void StopLoadingScreen() {
  {
    // Clearing the flag under the mutex keeps the wake-up from being lost: otherwise it could fall
    // between the thread's check of the flag and its wait, and the join would sit out the full 60
    // ms.
    const std::lock_guard lock(pauseMutex);
    if (!LoadingScreenActive.exchange(false)) return;
  }
  pauseEnds.notify_one();
  loadingThread.join();
  MainDevice->AcquireOnThisThread();
}

}  // namespace ostrel_game
