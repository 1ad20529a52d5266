#pragma once

#include <SDL.h>

#include <memory>

#include "platform/mixer.h"

namespace platform {

/// Feeds the default audio device from a mixer for as long as it lives.
class SdlAudio {
 public:
  explicit SdlAudio(std::shared_ptr<Mixer> mixer);
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio();

 private:
  std::shared_ptr<Mixer> mixer_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform
