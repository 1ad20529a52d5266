#pragma once

#include <vector>

#include "platform/image.h"

namespace platform {

/// The smaller copies of `image` that a picture drawn smaller than its own size samples: each half
/// the size of the one before (rounded down, at least 1), down to 1x1. Every pixel is the plain
/// average of the block of the level above that it covers, alpha as it is, as a graphics card
/// would make them. Empty for a picture of 1x1 or less.
std::vector<Image> MakeMipChain(const Image& image);

}  // namespace platform
