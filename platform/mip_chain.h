#pragma once

#include <vector>

#include "platform/image.h"

namespace platform {

/// The smaller copies of `image` that a picture drawn smaller than its own size samples: each half
/// the size of the one before (rounded down, at least 1), down to 1x1. Every pixel is the plain
/// average of the block of the level above that it covers, alpha as it is, as a graphics card
/// would make them. Empty for a picture of 1x1 or less.
std::vector<Image> MakeMipChain(const Image& image);

/// The mip level, from 0 to 1, that a picture drawn at `scale` (from 1/2 to 1) is sampled at.
float MipLevelAt(float scale);

/// `image` blended with its first mip level by `level` (from 0 to 1): each pixel weighed with the
/// pixel of that level over it, as a sampler that filters between the two levels does. A picture
/// only ever sampled point by point at that one level looks the same drawn from this without mip
/// levels, for one sample a pixel instead of two (exactly so for even sides). It has no levels of
/// its own; the first one is made when `image` was made without.
Image BlendedWithFirstMip(const Image& image, float level);

}  // namespace platform
