#pragma once

#include <stdexcept>

#include "app/door_transition.h"
#include "engine/input/devices.h"
#include "engine/input/key_config.h"
#include "engine/sound_manager.h"
#include "platform/testing/fake_system.h"
#include "tests/support/fixtures.h"

namespace bench {

/// What a stage needs besides a screen: input that nobody touches, sounds that play nowhere, the
/// doors' sounds that the game manager holds for its whole run, and a scratch directory for the
/// files it writes.
class QuietMachine {
 public:
  QuietMachine() {
    ostrel_game::CreateDefaultKeyConfig();
    ostrel_game::InitInputDevices(system_.input);
    ostrel_game::SoundManager::Instance().InitDirectSound(system_);
    test_support::UseGamePacks();
    if (Failed(ostrel_game::LoadDoorSounds())) throw std::runtime_error("the doors do not load");
  }
  QuietMachine(const QuietMachine&) = delete;
  QuietMachine& operator=(const QuietMachine&) = delete;
  ~QuietMachine() {
    ostrel_game::ReleaseDoorSounds();
    ostrel_game::ReleaseInputDevices();
  }

 private:
  test_support::ScratchDirectory directory_;
  platform::testing::FakeSystem system_;
};

}  // namespace bench
