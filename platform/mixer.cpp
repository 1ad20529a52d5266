/*
 * Turns PCM sounds into one clipped stereo stream. A sound converts its data to 16-bit samples
 * once and enters itself in the mixer's list; `Mix` then has the playing voices resample those
 * samples and add them up. The mixer's mutex guards that list and the voices of the sounds in it,
 * because mixing may run on another thread than `Play` or `Stop`.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Keeps whole frames only: at 4 bytes a frame, 10 bytes of `pcm` give 2 stereo frames, so 4
// samples.
std::vector<std::int16_t> ToSamples(const PcmFormat& format, std::string_view pcm) {
  std::vector<std::int16_t> samples(pcm.size() / format.BytesPerFrame() * format.channels);
  const auto byte = [pcm](std::size_t i) { return static_cast<std::uint8_t>(pcm[i]); };
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Unsigned 8-bit silence is 128, so 128 becomes 0, 0 becomes -32768 and 255 becomes 32512.
    samples[i] = static_cast<std::int16_t>(
        format.bitsPerSample == 8 ? (byte(i) - 128) * 256 : byte(2 * i) | byte(2 * i + 1) << 8);
  }
  return samples;
}

/// `weight` runs from 0 to 2^15, which keeps the product within 32 bits.
std::int32_t Interpolate(std::int32_t from, std::int32_t to, std::int32_t weight) {
  return from + (((to - from) * weight) >> 15);
}

}  // namespace

bool PcmFormat::IsPlayable() const {
  return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
         samplesPerSecond >= 100 && samplesPerSecond <= 200'000;
}

void Mixer::Mix(std::span<std::int16_t> output) {
  const std::lock_guard lock(mutex_);
  // Summed at 32 bits, so that loud voices together are clipped once at the end instead of
  // wrapping around.
  sum_.assign(output.size(), 0);
  for (Sound* sound : sounds_) {
    for (Sound::Voice& voice : sound->voices_) {
      if (voice.playing) sound->AddVoice(voice, sum_);
    }
  }
  // Cleared after the voices were added, since `AddVoice` is also what moves their cursors on.
  if (muted_) std::fill(sum_.begin(), sum_.end(), 0);
  std::transform(sum_.begin(), sum_.end(), output.begin(), [](std::int32_t sample) {
    return static_cast<std::int16_t>(std::clamp(sample, INT16_MIN, INT16_MAX));
  });
}

Sound::Sound(std::shared_ptr<Mixer> mixer, const PcmFormat& format, std::string_view pcm)
    : mixer_(std::move(mixer)),
      samples_(ToSamples(format, pcm)),
      channels_(format.channels),
      step_((std::uint64_t{format.samplesPerSecond} << 32) / Mixer::kSamplesPerSecond) {
  const std::lock_guard lock(mixer_->mutex_);
  // Entered last, when the samples are complete, as `Mix` may use the sound as soon as the lock is
  // released.
  mixer_->sounds_.push_back(this);
}

Sound::~Sound() {
  const std::lock_guard lock(mixer_->mutex_);
  std::erase(mixer_->sounds_, this);
}

int Sound::Play(std::uint32_t flags) {
  const std::lock_guard lock(mixer_->mutex_);
  auto voice =
      std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.playing; });
  // The cursor is left alone here and below, so a voice goes on from where it stood unless `Reset`
  // came first.
  if (voice == voices_.end()) voice = voices_.begin() + mixer_->random_() % voices_.size();
  voice->playing = true;
  voice->looping = (flags & kPlayLooping) != 0;
  return static_cast<int>(voice - voices_.begin());
}

void Sound::Stop() {
  const std::lock_guard lock(mixer_->mutex_);
  for (Voice& voice : voices_) voice.playing = false;
}

void Sound::StopVoice(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
  const std::lock_guard lock(mixer_->mutex_);
  voices_[voice].playing = false;
}

void Sound::Reset() {
  const std::lock_guard lock(mixer_->mutex_);
  for (Voice& voice : voices_) voice.cursor = 0;
}

Sound::Voices Sound::GetVoices() const {
  const std::lock_guard lock(mixer_->mutex_);
  return voices_;
}

void Sound::AddVoice(Voice& voice, std::span<std::int32_t> sum) const {
  const std::size_t frames = samples_.size() / channels_;
  const std::uint64_t end = std::uint64_t{frames} << 32;
  // For mono this is 0, so both sides get the same sample.
  const std::size_t right = channels_ - 1;
  for (std::size_t i = 0; i + 1 < sum.size() && voice.playing; i += Mixer::kChannels) {
    const std::size_t frame = voice.Frame();
    // The last frame blends into the first one in a loop, and into itself otherwise.
    const std::size_t nextFrame = frame + 1 < frames ? frame + 1 : (voice.looping ? 0 : frame);
    const std::int16_t* now = &samples_[frame * channels_];
    const std::int16_t* next = &samples_[nextFrame * channels_];
    // The top 15 bits of the fraction: a cursor at frame 2.5 gives 16384, half way to frame 3.
    const auto weight = static_cast<std::int32_t>(voice.cursor >> 17 & 0x7FFF);
    sum[i] += Interpolate(now[0], next[0], weight);
    sum[i + 1] += Interpolate(now[right], next[right], weight);

    voice.cursor += step_;
    if (voice.cursor >= end) {
      // The remainder keeps a loop in time, even where one step is longer than the sound. A voice
      // that has played out is rewound for its next `Play`.
      voice.cursor = voice.looping ? voice.cursor % end : 0;
      voice.playing = voice.looping;
    }
  }
}

}  // namespace platform
