/*
 * Brings the game up in stages and tears it down through the lifetimes of local objects.
 * `InitProgram` comes first; `RunApplication` then settles the display settings, opens the window,
 * creates the device and passes them to `RunGame`, which starts the engine services, builds the
 * manager and stays in the main loop. Start-up failures are shown in a message box and come back
 * as E_FAIL.
 */
#include "app/application.h"

#include <memory>

#include "app/display_settings.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "app/main_loop.h"
#include "engine/input/devices.h"
#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "engine/random.h"
#include "engine/resource_managers.h"
#include "engine/texture_manager.h"
#include "engine/tunable.h"
#include "platform/debug_output.h"
#include "platform/message_box.h"

namespace ostrel_game {
namespace {

using platform::GraphicsDevice;
using platform::System;
using platform::Window;

constexpr const char* kGameInitFailed = "ゲームの初期化に失敗しました。";

[[nodiscard]] HResult Fail(Window* owner, const std::string& text) {
  platform::ShowMessageBox({owner, text});
  return E_FAIL;
}

/// The engine's pictures, sounds and input devices, for as long as it lives.
class EngineServices {
 public:
  EngineServices(System& system, GraphicsDevice& device) {
    InitResourceManagers(system, device);
    InitInputDevices(system.GetInput());
  }
  EngineServices(const EngineServices&) = delete;
  EngineServices& operator=(const EngineServices&) = delete;
  ~EngineServices() {
    ReleaseResourceManagers();
    ReleaseInputDevices();
  }
};

void ShowWindow(Window& window) {
  TextureHandle icon;
  // An icon that cannot be loaded is no error: the window is still shown.
  if (Succeeded(icon.Load("data/texture/kazaguruma.png", platform::MipChain::None)))
    window.SetIcon(*icon.Get());
  window.Show();
  window.CaptureMouse();
}

/// Making the window and the device takes a while, in which the first pictures are decoded.
/// Whatever no load has taken by the end is dropped.
class PrefetchedPictures {
 public:
  PrefetchedPictures() { LoadingScreenPictures::Prefetch(); }
  PrefetchedPictures(const PrefetchedPictures&) = delete;
  PrefetchedPictures& operator=(const PrefetchedPictures&) = delete;
  ~PrefetchedPictures() { TextureManager::Instance().DropPrefetches(); }
};

[[nodiscard]] HResult RunGame(System& system, Window& window, GraphicsDevice& device,
                              GameContent& content) {
  const EngineServices services(system, device);
  ShowWindow(window);
  // Declared after `services` so that it is destroyed first: its `Release` lets go of textures and
  // sounds before the resource managers are released.
  GameManager manager(device, window, content);
  if (Failed(manager.Init())) {
    return Fail(&window, kGameInitFailed + varnellibrary::DescribeDataProblems());
  }
  RunMainLoop(system, manager);
  return EndsInFailure ? E_FAIL : S_OK;
}

}  // namespace

[[nodiscard]] HResult InitProgram() {
  RandomUnit::SeedFromTime();
  const ParameterFile& parameters = ParameterFile::Instance();
  if (!parameters.Error().empty()) {
    return Fail(nullptr, std::string(kGameInitFailed) + "\n" + parameters.Error() +
                             varnellibrary::DescribeDataProblems());
  }
  BindTunables(parameters);
  return S_OK;
}

HResult RunApplication(System& system, GameContent& content) {
  const PrefetchedPictures prefetched;
  const platform::Size screen = system.PrimaryScreenSize();
  // An unknown size is passed on as none. A width of 0 taken as a limit would make every stored
  // window width unusable, since none is both at least 320 and at most 0.
  const bool screenKnown = screen.width > 0 && screen.height > 0;
  InitDisplaySettings(SystemConfig::Instance(screenKnown ? std::optional(screen) : std::nullopt));
  const std::unique_ptr<Window> window = system.OpenWindow(
      {"Kestavar", !DisplaySettings.IsWindowed, ComputeWindowPlacement(DisplaySettings, screen)});
  PresentRect = ComputePresentRect(DisplaySettings, screen);

  const platform::Size picture{DisplaySettings.ScreenWidth, DisplaySettings.ScreenHeight};
  const auto device = window ? GraphicsDevice::Create(system, *window, picture) : nullptr;
  // A window that failed to open leaves `device` null too, so both failures end here, and the box
  // then has no owner.
  if (!device) return Fail(window.get(), "D3Dデバイスの初期化に失敗しました。");

  const HResult result = RunGame(system, *window, *device, content);
  // `RunGame` has destroyed its manager and services by now, so a count of 1 means that only this
  // pointer is left. A higher count is logged and does not change the result.
  if (device.use_count() > 1) {
    platform::DebugOutput(
        "Direct3Dデバイスがゼロ以外のリファレンスカウントを持っているため、"
        "一部のオブジェクトが解放されませんでした。\n");
  }
  return result;
}

}  // namespace ostrel_game
