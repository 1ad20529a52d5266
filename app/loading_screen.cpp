#include "app/loading_screen.h"

#include <chrono>
#include <thread>

#include "app/batch.h"
#include "app/globals.h"

namespace ostrel_game {
namespace {

using platform::kWhite;

constexpr std::chrono::milliseconds kPause{60};
constexpr float kWheelTurnPerPass = -0.6f;

std::thread loadingThread;
/// Kept from one loading screen to the next.
float wheelAngle = 0;

void DrawLoadingScreen(platform::SpriteBatch& sprite) {
  const LoadingScreenPictures& pictures = LoadingScreenTextures;
  BeginBatch(sprite, platform::kSpriteAlphaBlend);
  sprite.SetTransform({});
  sprite.Draw(pictures.background.Get(), {}, {}, {}, kWhite);
  sprite.Draw(pictures.caption.Get(), {}, {}, {870, 615, 0}, kWhite);
  wheelAngle += kWheelTurnPerPass;
  sprite.SetTransform(platform::MatrixRotationZ(wheelAngle) *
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
    std::this_thread::sleep_for(kPause);
  }
  MainDevice->ReleaseFromThisThread();
}

}  // namespace

HResult LoadingScreenPictures::Load() {
  const bool loaded = Succeeded(caption.Load("data/texture/nowloading.png")) &&
                      Succeeded(background.Load("data/texture/nowloading_back.png")) &&
                      Succeeded(wheel.Load("data/texture/kazaguruma.png")) &&
                      Succeeded(stick.Load("data/texture/kazaguruma_bou.png"));
  return loaded ? S_OK : E_FAIL;
}

void StartLoadingScreen() {
  if (LoadingScreenActive.exchange(true)) return;
  MainDevice->ReleaseFromThisThread();
  loadingThread = std::thread(LoadingScreenThread);
}

void StopLoadingScreen() {
  if (!LoadingScreenActive.exchange(false)) return;
  loadingThread.join();
  MainDevice->AcquireOnThisThread();
}

}  // namespace ostrel_game
