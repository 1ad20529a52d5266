/*
 * Decodes PNG bytes to RGBA pixels, with mips on request, and encodes pixels back, both through
 * libpng's simplified API.
 */
#include "platform/image.h"

#include <png.h>

#include <new>
#include <utility>

#include "platform/mip_chain.h"
#include "platform/startup_trace.h"

namespace platform {
namespace {

// A few header bytes could otherwise ask for gigabytes.
constexpr png_uint_32 kMaxSide = 8192;
constexpr png_uint_32 kMaxPixels = 4096 * 4096;

// Frees libpng's state on every return path; a copy would free the same state twice.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }
};

}  // namespace

ImageError DecodePng(std::string_view bytes, Image& out, MipChain mips) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return ImageError::InvalidData;
  }
  // The sides are checked first, so the product stays within 32 bits. 8192 by 2048 just passes;
  // 8192 by 2049 is too large.
  if (png.width > kMaxSide || png.height > kMaxSide || png.width * png.height > kMaxPixels) {
    return ImageError::TooLarge;
  }
  png.format = PNG_FORMAT_RGBA;
  // Without this, a 16-bit file that states no gamma is taken as linear and changes brightness.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

  Image image{static_cast<std::int32_t>(png.width), static_cast<std::int32_t>(png.height)};
  try {
    image.rgba.resize(PNG_IMAGE_SIZE(png));
  } catch (const std::bad_alloc&) {
    return ImageError::OutOfMemory;
  }
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    return ImageError::InvalidData;
  }
  try {
    if (mips == MipChain::Full) image.mips = MakeMipChain(image);
  } catch (const std::bad_alloc&) {
    return ImageError::OutOfMemory;
  }
  // Reached only on success, so a failed decode leaves the caller's image as it was.
  out = std::move(image);
  MarkStartupStep(StartupStep::PictureDecoded);
  return ImageError::None;
}

std::string EncodePng(const Image& image) {
  PngImage png;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // An upper bound; writing sets the size to the bytes used, and the string is then cut to it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    return {};
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace platform
