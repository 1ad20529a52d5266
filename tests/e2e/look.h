#pragma once

#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/image.h"

namespace e2e {

/// What an area of the screen is to look like, pixel by pixel: one colour, or the part of a
/// picture under it. A share of the pixels looked at must look alike, each of red, green and blue
/// within a tolerance. Built in steps: `Look::PackPicture(path).Within(8).Every(2).OnAtLeast(0.9)`.
class Look {
 public:
  /// Every pixel as `color`.
  static Look Colour(platform::Color color);
  /// As `picture` from `origin` on; each pixel of the screen stands for `scale` of its pixels.
  static Look Picture(platform::Image picture, platform::Vec2 origin = {}, float scale = 1);
  /// As a picture of the game's packs.
  static Look PackPicture(const std::string& path, platform::Vec2 origin = {}, float scale = 1);

  /// How far each of red, green and blue may lie from what is expected; 3 unless told.
  Look Within(int tolerance) const;
  /// Looks only at every `step`th pixel of every `step`th row.
  Look Every(int step) const;
  /// At least this share of the pixels looked at must look alike; all of them unless told.
  Look OnAtLeast(double share) const;
  /// No more than this share may look alike: for an area that is to change or to lose a colour.
  Look OnAtMost(double share) const;
  /// One pixel that looks alike is enough.
  Look Somewhere() const;
  /// No pixel may look alike.
  Look Nowhere() const;

  /// Whether a screenshot of the area looks so.
  bool Matches(const platform::Image& shot) const;

 private:
  Look() = default;
  platform::Color Expected(int x, int y) const;

  std::shared_ptr<const platform::Image> picture_;
  platform::Color colour_ = 0;
  platform::Vec2 origin_;
  float scale_ = 1;
  int tolerance_ = 3;
  int step_ = 1;
  double least_ = 1;
  double most_ = 1;
};

}  // namespace e2e
