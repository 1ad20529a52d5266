/*
 * Checks playback by pulling samples out of the mixer by hand, without an audio device. Every call
 * of Stereo or Left moves the playing voices on by that many frames, so the order of calls in a
 * test is its timeline, even where the result is thrown away.
 */
#include "platform/mixer.h"

#include <gmock/gmock.h>

#include "tests/support/headless_game.h"

namespace platform {
namespace {

using test_support::PlayingVoices;
using ::testing::ElementsAre;
using Samples = std::vector<std::int16_t>;

class MixerTest : public ::testing::Test {
 protected:
  std::unique_ptr<Sound> Make(const Samples& samples, PcmFormat format = {1, 44100, 16}) {
    return std::make_unique<Sound>(
        mixer, format,
        std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size() * 2));
  }
  Samples Stereo(std::size_t frames) {
    // The buffer starts at -1, so frames the mixer failed to write cannot pass for silence.
    Samples output(2 * frames, -1);
    mixer->Mix(output);
    return output;
  }
  Samples Left(std::size_t frames) {
    const Samples stereo = Stereo(frames);
    Samples left;
    for (std::size_t i = 0; i < frames; ++i) left.push_back(stereo[2 * i]);
    return left;
  }

  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

TEST_F(MixerTest, ConvertsEveryFormatToTheOutput) {
  const auto stereo = Make({1, -2, 3, -4}, {2, 44100, 16});
  stereo->Play(kPlayOnce);
  EXPECT_THAT(Stereo(3), ElementsAre(1, -2, 3, -4, 0, 0));

  Sound eightBit(mixer, {1, 44100, 8}, std::string_view("\x80\xFF\x00", 3));
  eightBit.Play(kPlayOnce);
  // Eight-bit samples are unsigned around 0x80: 0xFF gives 127 * 256 = 32512 and 0x00 gives -128 *
  // 256 = -32768, on both sides.
  EXPECT_THAT(Stereo(3), ElementsAre(0, 0, 32512, 32512, -32768, -32768));

  const auto halfRate = Make({-32768, 32766}, {1, 22050, 16});
  halfRate->Play(kPlayOnce);
  // At half the rate each sample lasts two frames, the second halfway to the next sample: (-32768
  // + 32766) / 2 = -1. The last sample has no successor and is held.
  EXPECT_THAT(Left(5), ElementsAre(-32768, -1, 32766, 32766, 0));
}

TEST_F(MixerTest, AOneShotEndsAndReplaysFromItsStartWhileALoopGoesOn) {
  const auto sound = Make({1, 2, 3});
  sound->Play(kPlayOnce);
  EXPECT_THAT(Left(4), ElementsAre(1, 2, 3, 0));
  sound->Play(kPlayLooping);
  EXPECT_THAT(Left(7), ElementsAre(1, 2, 3, 1, 2, 3, 1));
}

TEST_F(MixerTest, StopKeepsThePositionAndResetRewinds) {
  const auto sound = Make({1, 2, 3, 4});
  sound->Play(kPlayOnce);
  Left(2);
  sound->Stop();
  EXPECT_THAT(Left(1), ElementsAre(0));
  sound->Play(kPlayOnce);
  EXPECT_THAT(Left(1), ElementsAre(3));
  sound->Reset();
  // No Play comes before this, so Reset rewinds a voice without stopping it.
  EXPECT_THAT(Left(1), ElementsAre(1));
}

TEST_F(MixerTest, VoicesOverlapAndClip) {
  const auto sound = Make({100, 30000, 30000, -30000, -30000});
  sound->Play(kPlayOnce);
  Left(1);
  sound->Play(kPlayOnce);
  // The second voice runs one sample behind: 30000 + 100, then 60000 clipped to 32767, then -30000
  // + 30000 = 0, then -60000 clipped to -32768.
  EXPECT_THAT(Left(4), ElementsAre(30100, 32767, 0, -32768));
}

TEST_F(MixerTest, The33rdPlayTakesOverAVoiceWithoutRewindingIt) {
  const auto sound = Make({1, 2, 3});
  for (int i = 0; i < 32; ++i) sound->Play(kPlayOnce);
  Left(1);
  sound->Play(kPlayLooping);
  EXPECT_EQ(PlayingVoices(*sound), 32);
  // All 32 voices stand at the second sample, 32 * 2 = 64; a rewound one would make it 63. After
  // 96 only the voice that now loops goes on, with 1.
  EXPECT_THAT(Left(3), ElementsAre(64, 96, 1));
}

TEST_F(MixerTest, StoppingOneVoiceLeavesTheOthersPlaying) {
  const auto sound = Make({1, 2, 3});
  const int first = sound->Play(kPlayLooping);
  const int second = sound->Play(kPlayLooping);
  ASSERT_NE(first, second);
  sound->StopVoice(first);
  EXPECT_EQ(PlayingVoices(*sound), 1);
  EXPECT_TRUE(sound->GetVoices()[second].playing);
  // Voices are numbered 0 to 31, and a number outside that range changes nothing.
  sound->StopVoice(-1);
  sound->StopVoice(32);
  EXPECT_EQ(PlayingVoices(*sound), 1);
}

TEST_F(MixerTest, MutedSoundsPlayOnAndDestroyedOnesStop) {
  auto sound = Make({1, 2, 3});
  sound->Play(kPlayLooping);
  mixer->SetMuted(true);
  EXPECT_THAT(Left(2), ElementsAre(0, 0));
  mixer->SetMuted(false);
  // The two muted frames used up samples 1 and 2.
  EXPECT_THAT(Left(1), ElementsAre(3));
  sound.reset();
  EXPECT_THAT(Left(1), ElementsAre(0));
}

}  // namespace
}  // namespace platform
