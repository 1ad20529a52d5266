#pragma once

namespace platform {

/// Lets every large block that is freed go back to the system at once. The allocator otherwise
/// raises its threshold for mapping blocks of their own to the largest one freed so far, after
/// which a decoded picture, or the rasteriser's copy of one, is carved out of the heap, and what a
/// screen let go of stays resident for as long as anything lies above it.
void ReturnLargeBlocksToTheSystem();

/// Gives the pages of the heap that nothing uses back to the system: what a screen let go of in
/// blocks below that threshold, in every thread's arena. It takes a few milliseconds.
void ReturnFreePagesToTheSystem();

}  // namespace platform
