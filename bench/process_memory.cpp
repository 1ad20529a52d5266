/*
 * Rereads the kernel's status text on each call, stopping at the wanted key.
 */
#include "bench/process_memory.h"

#include <fstream>

namespace bench {

double StatusMiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kilobytes = 0;
  while (status >> name) {
    if (name == key + ":") {
      status >> kilobytes;
      return kilobytes / 1024;
    }
    // Skips this line's values, up to 1024 characters, to reach the next key.
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

}  // namespace bench
