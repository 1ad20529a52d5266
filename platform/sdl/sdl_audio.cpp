#include "platform/sdl/sdl_audio.h"

#include <utility>

#include "platform/sdl/sdl_error.h"

namespace platform {
namespace {

// 23 ms: less than a frame, and long enough not to crackle on a busy machine.
constexpr Uint16 kBufferFrames = 1024;

void Fill(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<std::int16_t*>(stream),
                                   static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

}  // namespace

SdlAudio::SdlAudio(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  SDL_AudioSpec format{};
  format.freq = Mixer::kSamplesPerSecond;
  format.format = AUDIO_S16SYS;
  format.channels = Mixer::kChannels;
  format.samples = kBufferFrames;
  format.callback = Fill;
  format.userdata = mixer_.get();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  }
  if (device_ == 0) {
    ReportSdlError("サウンド");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

}  // namespace platform
