/*
 * Decodes each input twice, as given and with its chunk checksums recomputed, and requires an
 * accepted image to have a positive width and four elements per pixel.
 */
#include <zlib.h>

#include <string>

#include "platform/image.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

/// Nearly every mutation would otherwise be turned away at its chunk's checksum.
std::string WithValidChecksums(std::string_view original) {
  std::string png(original);
  auto* bytes = reinterpret_cast<unsigned char*>(png.data());
  // Chunks follow the 8-byte signature; each takes 12 bytes besides its data, for length, type and
  // checksum.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::size_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | bytes[at + i];
    // The loop condition keeps this subtraction from wrapping, whereas adding to a huge length
    // might. A cut chunk ends the walk.
    if (length > png.size() - at - 12) break;
    // The checksum covers the 4-byte type and the data, but not the length.
    const uLong checksum = crc32(0, bytes + at + 4, static_cast<uInt>(length + 4));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = checksum >> (24 - 8 * i) & 0xFF;
    at += length + 12;
  }
  return png;
}

}  // namespace

void Fuzz(std::string_view bytes) {
  for (const std::string& png : {std::string(bytes), WithValidChecksums(bytes)}) {
    platform::Image image;
    if (DecodePng(png, image) != platform::ImageError::None) continue;
    Require(image.width > 0 && image.rgba.size() == std::size_t{4} * image.width * image.height);
  }
}
