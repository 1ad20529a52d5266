/*
 * Builds the delay lines of both sides and runs each sample through them. Next scales the input
 * once and gives it to the left and right sides, whose lines keep their state between calls, so
 * samples must come in order.
 */
#include "tools/reverb.h"

#include <cmath>

#include "tools/synth.h"

namespace tools {
namespace {

// Lengths in samples at 44.1 kHz, chosen to share no factors, so that their echoes never line up.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356,
                                                     1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr std::size_t kRightSideLonger = 23;
constexpr double kAllPassFeedback = 0.5;

}  // namespace

Reverb::Reverb(double seconds, double damping) : damping_(damping) {
  double power = 0;
  for (std::size_t side = 0; side < sides_.size(); ++side) {
    for (std::size_t i = 0; i < kCombLengths.size(); ++i) {
      Comb& comb = sides_[side].combs[i];
      const std::size_t length = kCombLengths[i] + side * kRightSideLonger;
      comb.line.assign(length, 0);
      // An echo goes round once every `length` samples, so longer lines need less feedback to fall
      // by 60 dB in the same time: 1116 samples and 2 seconds give about 0.916.
      comb.feedback =
          std::pow(10.0, -3.0 * static_cast<double>(length) / (seconds * kSynthSamplesPerSecond));
      // Sums the energy of each comb's echoes, 1 + g² + g⁴ and so on, to level the output; damping
      // is not counted.
      if (side == 0) power += 1 / (1 - comb.feedback * comb.feedback);
    }
    for (std::size_t i = 0; i < kAllPassLengths.size(); ++i) {
      sides_[side].allPasses[i].line.assign(kAllPassLengths[i] + side * kRightSideLonger, 0);
    }
  }
  inputGain_ = 1 / std::sqrt(power);
}

std::pair<double, double> Reverb::Next(double in) {
  const double scaled = in * inputGain_;
  const double left = Run(sides_[0], scaled);
  return {left, Run(sides_[1], scaled)};
}

double Reverb::Run(Side& side, double in) const {
  double out = 0;
  for (Comb& comb : side.combs) {
    const double echo = comb.line[comb.position];
    // A low-pass inside the loop, so high tones die away sooner with each round.
    comb.low = echo * (1 - damping_) + comb.low * damping_;
    comb.line[comb.position] = in + comb.low * comb.feedback;
    if (++comb.position == comb.line.size()) comb.position = 0;
    out += echo;
  }
  for (AllPass& pass : side.allPasses) {
    const double echo = pass.line[pass.position];
    const double fed = out + kAllPassFeedback * echo;
    pass.line[pass.position] = fed;
    if (++pass.position == pass.line.size()) pass.position = 0;
    out = echo - kAllPassFeedback * fed;
  }
  return out;
}

}  // namespace tools
