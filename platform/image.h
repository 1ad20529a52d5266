#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Pixels in rows from the top, four bytes each: red, green, blue, straight alpha.
struct Image {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> rgba;
  /// The smaller copies a sprite drawn smaller than the picture samples (see `MakeMipChain`).
  /// Without them the renderer makes them itself when the picture is first drawn smaller.
  std::vector<Image> mips;
};

/// A picture to draw. It lives in main memory, so any thread may make and drop one; the renderer
/// uploads it when it is first drawn and frees that copy after the last pointer has gone.
using Texture = std::shared_ptr<const Image>;

enum class ImageError { None, InvalidData, TooLarge, OutOfMemory };

enum class MipChain {
  /// For pictures drawn smaller, as sprites of the stage are at its zoom: made while decoding,
  /// off the thread that draws.
  Full,
  /// For pictures only ever drawn at their own size, such as backdrops: less to make and upload.
  None,
};

ImageError DecodePng(std::string_view bytes, Image& out, MipChain mips = MipChain::Full);
/// Empty on failure.
std::string EncodePng(const Image& image);

}  // namespace platform
