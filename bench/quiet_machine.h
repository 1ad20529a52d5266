#pragma once

#include "engine/input/devices.h"
#include "engine/input/key_config.h"
#include "engine/sound_manager.h"
#include "platform/testing/fake_system.h"
#include "tests/support/fixtures.h"

namespace bench {

/// What a stage needs besides a screen: input that nobody touches, sounds that play nowhere, and
/// a scratch directory for the files it writes.
class QuietMachine {
 public:
  QuietMachine() {
    ostrel_game::CreateDefaultKeyConfig();
    ostrel_game::InitInputDevices(system_.input);
    ostrel_game::SoundManager::Instance().InitDirectSound(system_);
  }
  QuietMachine(const QuietMachine&) = delete;
  QuietMachine& operator=(const QuietMachine&) = delete;
  ~QuietMachine() { ostrel_game::ReleaseInputDevices(); }

 private:
  test_support::ScratchDirectory directory_;
  platform::testing::FakeSystem system_;
};

}  // namespace bench
