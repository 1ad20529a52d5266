#include "tools/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tools {
namespace {

const std::string kSound = "[sound]\nlength=0.5\npeak=0.5\n";

TEST(Synth, RendersALayerAtItsStartPitchAndPeak) {
  const auto samples = Synthesize(kSound + "[a]\nwave=sine\npitch=440\nstart=0.25\ndecay=9\n");
  ASSERT_EQ(samples.size(), 22050u);
  EXPECT_EQ(std::count(samples.begin(), samples.begin() + 11025, 0), 11025);
  EXPECT_NEAR(std::ranges::max(samples), 16384, 20);
  EXPECT_EQ(samples.back(), 0);
  int cycles = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
  EXPECT_NEAR(cycles, 110, 1);
}

TEST(Synth, AMistakeInARecipeFailsTheBuild) {
  for (const char* layer : {"wave=sine\npitch=440\ndecay=1\ngian=2", "wave=saw\npitch=440\ndecay=1",
                            "wave=sine\npitch=440\ndecay=1\ngain=loud", "wave=sine\ndecay=1",
                            "wave=noise\npitch=0\ndecay=1"}) {
    EXPECT_THROW(Synthesize(kSound + "[a]\n" + layer), std::runtime_error) << layer;
  }
}

}  // namespace
}  // namespace tools
