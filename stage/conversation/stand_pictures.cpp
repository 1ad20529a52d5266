/*
 * Keeps two portrait slots, left and right, and moves, dims and fades them frame by frame. Setting
 * a speaker chooses the side and its picture; each update then eases both slots towards a shown or
 * a hidden position according to that side. Drawing changes no state and looks the picture up by
 * id in a table the caller holds, so a slot stores no texture.
 */
#include "stage/conversation/stand_pictures.h"

#include <algorithm>
#include <string>

#include "app/display_settings.h"
#include "platform/debug_output.h"

namespace ostrel_game {
namespace {

constexpr float kW = DisplayConfig::ScreenWidth;
constexpr float kH = DisplayConfig::ScreenHeight;
constexpr float kDepth = 0.02f;
/// Steps of fading and of brightening: six frames from one end to the other.
constexpr float kAlphaStep = 42.5f;
constexpr float kBrightnessStep = 42.5f;
constexpr float kDimmed = 150;
constexpr float kFull = 255;
/// The point of every portrait that stands on its slot's position.
constexpr platform::Vec3 kPictureCentre{400, 550, 0};

/// A sixth of the way towards the target each frame.
void Approach(float& value, float target) {
  // Covers 10 pixels as 1.67, then 1.39 and so on: quick at first, then ever slower.
  if (value != target) value += (target - value) / 6;
}

}  // namespace

void StandPictureSlot::Update(bool speaking, bool closing) {
  const platform::Vec3& target = speaking ? shownPosition : hiddenPosition;
  Approach(currentPosition.x, target.x);
  Approach(currentPosition.y, target.y);
  if (speaking) {
    brightness = std::min(kFull, brightness + kBrightnessStep);
  } else {
    // The range from 150 to 255 is crossed in three frames: 150, 192.5, 235, 255.
    brightness = std::max(kDimmed, brightness - kBrightnessStep);
  }
  if (closing) {
    alpha = std::max(0.0f, alpha - kAlphaStep);
  } else {
    alpha = std::min(kFull, alpha + kAlphaStep);
  }
}

void StandPictureSlot::Draw(platform::SpriteBatch& sprite, const StandPictureTable& table) const {
  const auto picture = table.find(pictureId);
  if (picture == table.end()) {
    platform::DebugOutput("指定された立ち絵ID \"" + std::to_string(pictureId) +
                          "\" に対応するテクスチャがロードされていません。\n");
    return;
  }
  const auto grey = static_cast<std::uint8_t>(brightness);
  sprite.Draw(picture->second.Get(), {}, kPictureCentre, currentPosition,
              platform::ColorArgb(static_cast<std::uint8_t>(alpha), grey, grey, grey));
}

StandPictures::StandPictures()
    : leftShown_{kW / 4, 3 * kH / 4, kDepth},
      leftHidden_{kW / 4 - 10, 3 * kH / 4 + 10, kDepth},
      rightShown_{3 * kW / 4, 3 * kH / 4, kDepth},
      rightHidden_{3 * kW / 4 + 10, 3 * kH / 4 + 10, kDepth},
      left_(leftShown_, leftHidden_),
      right_(rightShown_, rightHidden_) {}

void StandPictures::Reset() {
  left_ = StandPictureSlot(leftShown_, leftHidden_);
  right_ = StandPictureSlot(rightShown_, rightHidden_);
  speakingSide_ = 0;
}

void StandPictures::SetSpeaker(int pictureId, bool rightSide) {
  speakingSide_ = rightSide ? 1 : 0;
  StandPictureSlot& slot = SlotOf(speakingSide_);
  // A speaker who goes on to another line keeps the same id and must not fade in again.
  if (slot.pictureId == pictureId) return;
  slot.pictureId = pictureId;
  // Update raises alpha even in a slot without a picture, so without this a first portrait could
  // appear at full strength.
  slot.alpha = 0;
}

void StandPictures::Update(bool closing) {
  left_.Update(speakingSide_ == 0, closing);
  right_.Update(speakingSide_ == 1, closing);
}

void StandPictures::Draw(platform::SpriteBatch& sprite, const StandPictureTable& table) const {
  for (const StandPictureSlot* slot : {&left_, &right_}) {
    // An empty slot has id -1, which would otherwise write the debug line on every draw.
    if (slot->pictureId >= 0) slot->Draw(sprite, table);
  }
}

}  // namespace ostrel_game
