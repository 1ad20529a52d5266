#include "tools/limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "tools/layer.h"

namespace tools {
namespace {

/// How far ahead and behind a peak the gain is eased, in samples: 5 ms.
constexpr std::size_t kReach = kSynthSamplesPerSecond / 200;

/// `values` from `reach` before its start, running on round the loop.
class Around {
 public:
  Around(const std::vector<double>& values, std::size_t reach)
      : values_(values), back_(values.size() - reach) {}
  double operator[](std::size_t k) const { return values_[(k + back_) % values_.size()]; }

 private:
  const std::vector<double>& values_;
  std::size_t back_;
};

/// The lowest of `values` within `reach` of each, round the loop.
std::vector<double> LowestNearby(const std::vector<double>& values, std::size_t reach) {
  const Around around(values, reach);
  std::vector<double> lowest(values.size());
  // The window's candidates for its lowest, rising from front to back.
  std::deque<std::size_t> window;
  for (std::size_t k = 0; k < values.size() + 2 * reach; ++k) {
    while (!window.empty() && around[window.back()] >= around[k]) window.pop_back();
    window.push_back(k);
    if (k < 2 * reach) continue;
    const std::size_t first = k - 2 * reach;
    if (window.front() < first) window.pop_front();
    lowest[first] = around[window.front()];
  }
  return lowest;
}

/// The mean of `values` within `reach` of each, round the loop.
std::vector<double> MeanNearby(const std::vector<double>& values, std::size_t reach) {
  const Around around(values, reach);
  std::vector<double> mean(values.size());
  double sum = 0;
  for (std::size_t k = 0; k < 2 * reach; ++k) sum += around[k];
  for (std::size_t i = 0; i < values.size(); ++i) {
    sum += around[i + 2 * reach];
    mean[i] = sum / static_cast<double>(2 * reach + 1);
    sum -= around[i];
  }
  return mean;
}

}  // namespace

void LimitPeaks(std::vector<double>& left, std::vector<double>& right, double ceiling) {
  std::vector<double> needed(left.size());
  for (std::size_t i = 0; i < left.size(); ++i) {
    const double loudest = std::max(std::abs(left[i]), std::abs(right[i]));
    needed[i] = loudest > ceiling ? ceiling / loudest : 1;
  }
  // Every mean below takes in only lows that were held over the sample itself, so the gain is
  // never above what that sample needs.
  const std::size_t reach = std::min(kReach, left.size() / 2);
  const auto gain = MeanNearby(LowestNearby(needed, reach), reach);
  for (std::size_t i = 0; i < left.size(); ++i) {
    left[i] *= gain[i];
    right[i] *= gain[i];
  }
}

}  // namespace tools
