/*
 * Compares a frame with a stored reference picture, tolerating small shifts and changes of shade.
 * The frame is first averaged down to half size, the size at which references are stored. Each
 * pixel is then tested against the neighbourhood of the same place in the other picture, in both
 * directions, and those that fail are counted, boxed and painted red. A count above the allowance
 * writes the frame and the marked picture to the failures folder. With the update variable set,
 * the frame becomes the new reference and nothing is compared.
 */
#include "tests/pictures/picture_compare.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace test_support {
namespace {

using platform::Image;

/// Levels of 255 by which a channel may lie outside the range of the other picture's pixels.
constexpr int kShadeTolerance = 32;

// Points at the four bytes of a pixel inside the picture's own buffer, so (x, y) must lie in the
// picture. At width 640, pixel (3, 2) begins at byte 4 * (2 * 640 + 3) = 5132.
const std::uint8_t* At(const Image& picture, int x, int y) {
  return &picture.rgba[4 * (static_cast<std::size_t>(y) * picture.width + x)];
}

/// Whether (x, y) of `picture` lies within the range that `other` spans around (x, y).
bool Explained(const Image& picture, const Image& other, int x, int y) {
  const std::uint8_t* pixel = At(picture, x, y);
  // Colour only; a difference in alpha is not noticed.
  for (int channel = 0; channel < 3; ++channel) {
    int low = 255;
    int high = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // At the border the outermost pixels stand in for the missing neighbours.
        const int nx = std::clamp(x + dx, 0, other.width - 1);
        const int ny = std::clamp(y + dy, 0, other.height - 1);
        const int value = At(other, nx, ny)[channel];
        low = std::min(low, value);
        high = std::max(high, value);
      }
    }
    // If the neighbours span 100 to 120, values from 68 to 152 pass. One channel outside is enough
    // to fail the pixel.
    if (pixel[channel] < low - kShadeTolerance || pixel[channel] > high + kShadeTolerance) {
      return false;
    }
  }
  return true;
}

// A file that can't be opened gives an empty string, and the failure shows when the contents are
// decoded.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WritePng(const std::filesystem::path& path, const Image& picture) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << platform::EncodePng(picture);
}

}  // namespace

Image HalfSize(const Image& picture) {
  // An odd last row or column is dropped by the division.
  Image half{picture.width / 2, picture.height / 2};
  half.rgba.resize(4 * static_cast<std::size_t>(half.width) * half.height);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const int sum =
            At(picture, 2 * x, 2 * y)[channel] + At(picture, 2 * x + 1, 2 * y)[channel] +
            At(picture, 2 * x, 2 * y + 1)[channel] + At(picture, 2 * x + 1, 2 * y + 1)[channel];
        // Adding 2 rounds to nearest: 10, 11, 11 and 11 sum to 43 and give 11, where plain
        // division would give 10.
        half.rgba[4 * (static_cast<std::size_t>(y) * half.width + x) + channel] =
            static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

PictureDifference Compare(const Image& reference, const Image& frame) {
  PictureDifference difference;
  // The marks go into a copy, so dimming a pixel doesn't disturb the tests of its neighbours,
  // which read `frame`.
  difference.picture = frame;
  // `Explained` needs equal sizes, so otherwise the whole frame counts as different.
  if (reference.width != frame.width || reference.height != frame.height) {
    difference.pixels = frame.width * frame.height;
    difference.where = {0, 0, frame.width, frame.height};
    return difference;
  }
  // Starts inside out, so that the first failing pixel sets all four sides.
  int left = frame.width;
  int top = frame.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      std::uint8_t* shown =
          &difference.picture.rgba[4 * (static_cast<std::size_t>(y) * frame.width + x)];
      // The first test finds what came into the frame, the second what went missing from it.
      if (Explained(frame, reference, x, y) && Explained(reference, frame, x, y)) {
        for (int channel = 0; channel < 3; ++channel) shown[channel] /= 3;
        continue;
      }
      shown[0] = 255;
      shown[1] = 0;
      shown[2] = 0;
      ++difference.pixels;
      left = std::min(left, x);
      top = std::min(top, y);
      // Right and bottom lie one past the last pixel: a single one at (5, 7) gives 5, 7, 6, 8.
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (difference.pixels > 0) difference.where = {left, top, right, bottom};
  return difference;
}

PictureCheck CheckAgainstReference(const Image& frame, const std::string& name) {
  const std::filesystem::path reference =
      std::filesystem::path(KESTAVAR_PICTURES_DIR) / (name + ".png");
  const Image half = HalfSize(frame);
  // Being set is enough, whatever the value.
  if (std::getenv("KESTAVAR_UPDATE_PICTURES")) {
    WritePng(reference, half);
    return {true, "wrote " + reference.string()};
  }
  const std::filesystem::path failures = KESTAVAR_PICTURE_FAILURES_DIR;
  const std::filesystem::path shot = failures / (name + ".png");
  const std::filesystem::path diff = failures / (name + ".diff.png");
  Image expected;
  if (platform::DecodePng(ReadAll(reference), expected, platform::MipChain::None) !=
      platform::ImageError::None) {
    WritePng(shot, half);
    return {false, "no reference " + reference.string() + "; the frame is in " + shot.string() +
                       " (scripts/update-pictures draws the references)"};
  }
  const PictureDifference difference = Compare(expected, half);
  if (difference.pixels <= kUnexplainedPixelsAllowed) return {true, {}};
  WritePng(shot, half);
  WritePng(diff, difference.picture);
  std::ostringstream message;
  const platform::Rect& where = difference.where;
  // The box is doubled to bring it from half size back to screen coordinates.
  message << name << " differs from " << reference.string() << " in " << difference.pixels
          << " pixels of the half-size frame, between (" << 2 * where.left << ", " << 2 * where.top
          << ") and (" << 2 * where.right << ", " << 2 * where.bottom
          << ") of the screen; the frame is in " << shot.string() << ", the difference in "
          << diff.string();
  return {false, message.str()};
}

}  // namespace test_support
