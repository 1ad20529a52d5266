/*
 * Opens the default audio device, whose callback pulls 16-bit stereo from the mixer on SDL's audio
 * thread. The callback holds a bare pointer, so the device is closed in the destructor's body,
 * before the shared mixer is let go. If no device opens, the object lives on without sound.
 */
#include "platform/sdl/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/debug_output.h"

namespace platform {
namespace {

// 23 ms: less than a frame, and long enough not to crackle on a busy machine.
constexpr Uint16 kBufferFrames = 1024;

void Fill(void* mixer, Uint8* stream, int bytes) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<std::int16_t*>(stream),
                                   static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

/// Without a sound device the audio libraries write screens of errors of their own to stderr.
class QuietStderr {
 public:
  QuietStderr() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // What was written so far still belongs on the real stderr.
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr() {
    // Flushed while the descriptor still leads to /dev/null, so that buffered noise does not come
    // out after the switch back.
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

SdlAudio::SdlAudio(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  SDL_AudioSpec format{};
  format.freq = Mixer::kSamplesPerSecond;
  format.format = AUDIO_S16SYS;
  format.channels = Mixer::kChannels;
  format.samples = kBufferFrames;
  format.callback = Fill;
  format.userdata = mixer_.get();
  {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      // With no changes allowed, SDL converts to whatever the device needs, and `Mix` can count on
      // this format.
      device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
  }
  if (device_ == 0) {
    DebugOutput(std::string("サウンドデバイスを使えないため、音なしで動きます（") + SDL_GetError() +
                "）。\n");
    return;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

}  // namespace platform
