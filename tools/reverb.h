#pragma once

#include <array>
#include <utility>
#include <vector>

namespace tools {

/// A room for the music: on each side eight damped feedback combs side by side, then four
/// all-passes in a row (after Schroeder and Moorer). The sides differ a little, which widens it.
class Reverb {
 public:
  /// `seconds` to fall by 60 dB; `damping` from 0 (bright walls) to 1 (soft ones).
  Reverb(double seconds, double damping);

  /// One sample in, the room's left and right out, about as loud as what goes in.
  std::pair<double, double> Next(double in);

 private:
  struct Comb {
    std::vector<double> line;
    std::size_t position = 0;
    double feedback = 0;
    double low = 0;
  };
  struct AllPass {
    std::vector<double> line;
    std::size_t position = 0;
  };
  struct Side {
    std::array<Comb, 8> combs;
    std::array<AllPass, 4> allPasses;
  };

  double Run(Side& side, double in) const;

  double damping_;
  double inputGain_ = 0;
  std::array<Side, 2> sides_;
};

}  // namespace tools
