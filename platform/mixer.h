#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

/// Uncompressed little-endian samples: unsigned at 8 bits, signed at 16.
struct PcmFormat {
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSecond = 0;
  std::uint16_t bitsPerSample = 0;

  std::size_t BytesPerFrame() const { return std::size_t{channels} * bitsPerSample / 8; }
  /// Mono or stereo, 8 or 16 bits, 100 Hz to 200 kHz.
  bool IsPlayable() const;
};

class Sound;

/// Sums every playing voice. `Mix` may run on the audio thread; tests call it to let time pass.
class Mixer {
 public:
  static constexpr int kSamplesPerSecond = 44100;
  static constexpr int kChannels = 2;

  /// Fills `output` with interleaved stereo, clipped to 16 bits.
  void Mix(std::span<std::int16_t> output);
  /// A muted mixer keeps playing, unheard.
  void SetMuted(bool muted) { muted_ = muted; }

 private:
  friend class Sound;

  std::mutex mutex_;
  std::vector<Sound*> sounds_;
  std::vector<std::int32_t> sum_;
  std::minstd_rand random_;
  std::atomic<bool> muted_ = false;
};

inline constexpr std::uint32_t kPlayOnce = 0;
inline constexpr std::uint32_t kPlayLooping = 1;

/// One copy of a sound and the voices that can play it at the same time.
class Sound {
 public:
  struct Voice {
    bool playing = false;
    bool looping = false;
    /// In frames, as 32.32 fixed point.
    std::uint64_t cursor = 0;

    std::size_t Frame() const { return cursor >> 32; }
  };
  using Voices = std::array<Voice, 32>;

  /// `format` must be playable and `pcm` hold at least one frame.
  Sound(std::shared_ptr<Mixer> mixer, const PcmFormat& format, std::string_view pcm);
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  ~Sound();

  /// Starts the first idle voice from where it stands. When all are busy, a random one carries on
  /// with the new flags. Returns the voice's index.
  int Play(std::uint32_t flags);
  /// Stops every voice where it is.
  void Stop();
  /// Stops one voice where it is, so that a loop of one player leaves the other's playing.
  void StopVoice(int voice);
  /// Rewinds every voice.
  void Reset();

  Voices GetVoices() const;

 private:
  friend class Mixer;

  void AddVoice(Voice& voice, std::span<std::int32_t> sum) const;

  std::shared_ptr<Mixer> mixer_;
  std::vector<std::int16_t> samples_;
  std::size_t channels_;
  std::uint64_t step_;
  Voices voices_;
};

}  // namespace platform
