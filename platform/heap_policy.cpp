#include "platform/heap_policy.h"

#include <malloc.h>

namespace platform {
namespace {

/// Above every block a frame makes and drops, below every picture.
constexpr int kOwnMappingFrom = 1 << 20;

}  // namespace

void ReturnLargeBlocksToTheSystem() {
  // Setting the threshold at all keeps the allocator from moving it.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

void ReturnFreePagesToTheSystem() { malloc_trim(0); }

}  // namespace platform
