// What the soaks read of their own process's memory.
#pragma once

#include <string>

namespace bench {

/// A line "Key:   123 kB" of /proc/self/status, in MiB; 0 when there is none.
double StatusMiB(const std::string& key);

/// The peak resident set so far.
inline double PeakMiB() { return StatusMiB("VmHWM"); }

/// The resident set now.
inline double ResidentMiB() { return StatusMiB("VmRSS"); }

}  // namespace bench
