/*
 * Builds small RIFF images in memory, puts them into a pack as one file and checks what
 * LoadWaveData makes of them. Patched derives the odd cases from a well-formed 36-byte header and
 * its chunks, so an offset counts from the start of the string that is patched. The accepted cases
 * must give the same samples and format, the refused ones E_FAIL.
 */
#include "engine/wave_data.h"

#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

using namespace std::string_literals;
using namespace test_support;

// 22,050 Hz, stereo, 16 bits.
const std::string kHeader =
    "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x22\x56\0\0\x88\x58\1\0\4\0\x10\0"s;
const std::string kData = "data\x08\0\0\0ABCDEFGH"s;
const std::string kFact = "fact\4\0\0\0\2\0\0\0"s;
const std::string kPlain = kHeader + kData;

[[nodiscard]] HResult Load(const std::string& bytes, WaveData& wave) {
  UsePack({{"a.wav", bytes}});
  return LoadWaveData("a.wav", wave);
}

TEST(WaveData, FindsTheSamples) {
  const ScratchDirectory directory;
  const std::pair<const char*, std::string> cases[] = {
      {"plain", kPlain},
      {"fact chunk", kHeader + kFact + kData},
      {"18-byte format", Patched(kHeader, 16, "\x12") + "\0\0"s + kData},
      {"outer ids are ignored", Patched(Patched(kPlain, 0, "XXXX"), 12, "YYYY")},
      {"chunks after the data", kPlain + "LIST"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    WaveData wave;
    ASSERT_EQ(Load(bytes, wave), S_OK);
    EXPECT_EQ(wave.pcm, "ABCDEFGH");
    EXPECT_EQ(wave.format.channels, 2);
    EXPECT_EQ(wave.format.samplesPerSecond, 22050u);
    EXPECT_EQ(wave.format.bitsPerSample, 16);
  }
}

TEST(WaveData, RefusesWhatItCannotPlay) {
  const ScratchDirectory directory;
  // Offsets 20, 22, 24 and 34 lie in the format chunk, and 40 is the length of the data chunk. A
  // frame takes 2 channels * 2 bytes = 4 bytes, so a length of 3 holds none.
  const std::pair<const char*, std::string> cases[] = {
      {"not WAVE", Patched(kPlain, 8, "WAVX")},
      {"float", Patched(kPlain, 20, "\3")},
      {"extensible", Patched(kPlain, 20, "\xFE\xFF")},
      {"LIST before the data", kHeader + Patched(kFact, 0, "LIST") + kData},
      {"no channels", Patched(kPlain, 22, "\0"s)},
      {"no rate", Patched(kPlain, 24, "\0\0"s)},
      {"24 bits", Patched(kPlain, 34, "\x18")},
      {"short format", Patched(kHeader, 16, "\2").substr(0, 22) + kData},
      {"huge format", Patched(kPlain, 16, "\xFF\xFF\xFF\xFF")},
      {"huge fact", kHeader + Patched(kFact, 4, "\xF8\xFF\xFF\xFF") + kData},
      {"less than a frame", Patched(kPlain, 40, "\3")},
  };
  WaveData wave;
  for (const auto& [name, bytes] : cases) EXPECT_EQ(Load(bytes, wave), E_FAIL) << name;
  const std::string whole = kHeader + kFact + kData;
  // The whole is 36 + 12 + 16 = 64 bytes, so the cuts run from 0 to 63. From 56 on the data header
  // is complete, but fewer than its 8 declared bytes follow.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_EQ(Load(whole.substr(0, size), wave), E_FAIL) << "cut to " << size;
  }
}

}  // namespace
}  // namespace ostrel_game
