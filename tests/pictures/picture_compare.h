#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/image.h"

namespace test_support {

/// Where a frame differs from its reference, in pixels of the frame at half size.
struct PictureDifference {
  /// Pixels that neither picture explains by the other.
  int pixels = 0;
  /// Around all of them; empty when there are none.
  platform::Rect where;
  /// The frame, dimmed, with those pixels in red.
  platform::Image picture;
};

/// Each 2x2 block averaged into one pixel.
platform::Image HalfSize(const platform::Image& picture);

/// Compares two pictures of one size. A pixel is explained when each of its channels lies within
/// a small tolerance of the range that the other picture's pixel and its eight neighbours span, so
/// that a shift below a pixel or a slight change of shade passes, while an element that moved,
/// went missing or came in does not: it shows in the one picture, and the other has nothing like
/// it around. Both pictures are checked against each other.
PictureDifference Compare(const platform::Image& reference, const platform::Image& frame);

/// At most this many unexplained pixels, at half size, still count as alike.
inline constexpr int kUnexplainedPixelsAllowed = 12;

/// Whether `frame` (1280x720) looks like the reference picture `name`; if not, writes it and its
/// difference picture, and says where in the message. With KESTAVAR_UPDATE_PICTURES set in the
/// environment it writes the reference instead and succeeds.
struct PictureCheck {
  bool alike = false;
  std::string message;
};
PictureCheck CheckAgainstReference(const platform::Image& frame, const std::string& name);

}  // namespace test_support
