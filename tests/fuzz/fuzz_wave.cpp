/*
 * Parses the input as wave data and, if it is accepted, plays it through a mixer for one buffer.
 */
#include "engine/wave_data.h"
#include "tests/fuzz/fuzz_target.h"

void Fuzz(std::string_view bytes) {
  // The copy has exactly the input's size, with no terminator, so a sanitizer can notice a read
  // past its end.
  const varnellibrary::LoadedFile file{static_cast<std::uint32_t>(bytes.size()),
                                       std::shared_ptr<char[]>(new char[bytes.size()])};
  bytes.copy(file.data.get(), bytes.size());
  ostrel_game::WaveData wave;
  if (Failed(ParseWaveData(file, wave))) return;

  // Whatever is accepted must also be safe to play.
  const auto mixer = std::make_shared<platform::Mixer>();
  platform::Sound sound(mixer, wave.format, wave.pcm);
  sound.Play(platform::kPlayOnce);
  sound.Play(platform::kPlayLooping);
  std::int16_t output[512];
  mixer->Mix(output);
}
