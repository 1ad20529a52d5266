/*
 * Sets up the fake machine, then a device on it, then on request a GameManager on top, and takes
 * them down in the reverse order. A test calls Start before it uses the manager, while Record
 * needs only the device.
 */
#include "tests/support/headless_game.h"

#include <algorithm>

#include "app/display_settings.h"
#include "app/door_transition.h"
#include "app/globals.h"
#include "engine/input/key_config.h"
#include "engine/resource_managers.h"

namespace test_support {

using namespace ostrel_game;

HeadlessMachine::HeadlessMachine() {
  UseGamePacks();
  CreateDefaultKeyConfig();
  DisplaySettings = {};
  DoorTransition = {};
  WindowActive = false;
  QuitRequested = false;
  EndsInFailure = false;
}

HeadlessGame::HeadlessGame(const RendererFactory& renderer)
    : device(renderer ? std::make_shared<platform::GraphicsDevice>(renderer(system.recording),
                                                                   platform::Size{1280, 720})
                      : platform::GraphicsDevice::Create(system, window, {1280, 720})) {
  InitResourceManagers(system, *device);
}

HeadlessGame::~HeadlessGame() {
  // The manager goes first, while the loaded pictures and sounds still exist; the device is a
  // member and outlives this body.
  manager.reset();
  ReleaseResourceManagers();
}

HResult HeadlessGame::Start(GameContent& with) {
  // A second call destroys the earlier manager before it builds the new one.
  return manager.emplace(*device, window, with).Init();
}

DrawnSprites HeadlessGame::Record(const std::function<void()>& draw) {
  device->BeginFrame();
  draw();
  device->EndFrame();
  // The newest frame is the one just ended, provided that the renderer records into this
  // recording.
  return system.recording.frames.back();
}

int PlayingVoices(const platform::Sound& sound) {
  const auto voices = sound.GetVoices();
  return static_cast<int>(
      std::count_if(voices.begin(), voices.end(), [](const auto& voice) { return voice.playing; }));
}

int PlayingVoices(const SoundHandle& sound) { return PlayingVoices(*sound.Get()); }

}  // namespace test_support
