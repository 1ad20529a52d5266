#pragma once

#include <vector>

namespace tools {

/// Turns a loop down for a moment around each sample louder than `ceiling`, so that a pluck's
/// first few milliseconds need not set the level of the whole. The gain eases down just before
/// such a peak and back up after it, and runs round the loop like the samples do.
void LimitPeaks(std::vector<double>& left, std::vector<double>& right, double ceiling);

}  // namespace tools
