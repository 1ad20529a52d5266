/*
 * Describes how a part of the screen should look and counts the pixels of a screenshot that agree.
 * A Look starts from one colour or a picture, and each further step returns a changed copy, so one
 * base can be refined in several ways. The copies share the picture itself. Matches accepts when
 * the count of agreeing pixels lies between the least and the greatest share.
 */
#include "tests/e2e/look.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/pack_files.h"
#include "tests/support/color_match.h"
#include "tests/support/fixtures.h"

namespace e2e {

using test_support::PixelAt;

Look Look::Colour(platform::Color color) {
  Look look;
  look.colour_ = color;
  return look;
}

Look Look::Picture(platform::Image picture, platform::Vec2 origin, float scale) {
  Look look;
  look.picture_ = std::make_shared<const platform::Image>(std::move(picture));
  look.origin_ = origin;
  look.scale_ = scale;
  return look;
}

Look Look::PackPicture(const std::string& path, platform::Vec2 origin, float scale) {
  test_support::UseGamePacks();
  varnellibrary::LoadedFile file;
  platform::Image picture;
  varnellibrary::LoadFileFromPacks(path, file);
  if (DecodePng(file.Bytes(), picture, platform::MipChain::None) != platform::ImageError::None) {
    throw std::runtime_error("cannot read " + path + " from the packs");
  }
  return Picture(std::move(picture), origin, scale);
}

Look Look::Within(int tolerance) const {
  Look look = *this;
  look.tolerance_ = tolerance;
  return look;
}

Look Look::Every(int step) const {
  Look look = *this;
  look.step_ = step;
  return look;
}

Look Look::OnAtLeast(double share) const {
  Look look = *this;
  look.least_ = share;
  // Both bounds are set, so of OnAtLeast and OnAtMost the later call replaces the earlier.
  look.most_ = 1;
  return look;
}

Look Look::OnAtMost(double share) const {
  Look look = *this;
  look.least_ = 0;
  look.most_ = share;
  return look;
}

// For a double, min() is a tiny positive number, not the lowest value; Matches rounds it up to one
// pixel.
Look Look::Somewhere() const { return OnAtLeast(std::numeric_limits<double>::min()); }

Look Look::Nowhere() const { return OnAtMost(0); }

bool Look::Matches(const platform::Image& shot) const {
  int looked = 0;
  int alike = 0;
  for (int y = 0; y < shot.height; y += step_) {
    for (int x = 0; x < shot.width; x += step_) {
      ++looked;
      alike += test_support::LooksLike(PixelAt(shot, x, y), Expected(x, y), tolerance_);
    }
  }
  // Any share at all asks for one pixel at least.
  const int fewest = least_ > 0 ? std::max(1, static_cast<int>(std::ceil(least_ * looked))) : 0;
  // Rounding never loosens a bound: of 63 pixels, a least share of 0.9 means 56.7 and so asks for
  // 57.
  return alike >= fewest && alike <= static_cast<int>(std::floor(most_ * looked));
}

platform::Color Look::Expected(int x, int y) const {
  if (!picture_) return colour_;
  // With origin 330 and scale 2, screen column 10 stands for picture column 350.
  const int column = static_cast<int>(origin_.x + static_cast<float>(x) * scale_);
  const int row = static_cast<int>(origin_.y + static_cast<float>(y) * scale_);
  if (column >= picture_->width || row >= picture_->height) {
    throw std::logic_error("the area lies beyond the picture it is to show");
  }
  return PixelAt(*picture_, column, row);
}

}  // namespace e2e
