/*
 * Turns a character's hit points into cropped bar pictures and lays them between a back and a
 * frame, with the face and the numbers. The layout is fixed in the constructor from the frame's
 * corner, and LoadResources fetches the pictures. Each Draw reads the character afresh; what
 * carries over from frame to frame is the red bar's ratio, which Draw itself moves.
 */
#include "stage/hud/hp_gauge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/characters/character_base.h"
#include "app/batch.h"

namespace ostrel_game {
namespace {

constexpr float kDepth = 0.03f;
// Offsets from the frame's top left corner. With a height of 280 the bars span rows 22 to 302,
// just above the face at 307.
constexpr platform::Vec2 kBarOffset{46, 22};
constexpr platform::Vec2 kTextOffset{80, 250};
constexpr platform::Vec2 kFaceOffset{44, 307};
constexpr int kLineHeight = 20;
constexpr int kTextWidth = 200;
constexpr int kTextHeight = 100;
/// The red bar snaps to the hit points once it is this close.
constexpr float kLagSnap = 0.01f;
// The share of the remaining gap closed at each Draw. When the ratio falls from 1 to 0.6, the red
// bar goes to 0.9, then 0.825, then about 0.769; kLagSnap ends the ever smaller steps.
constexpr float kLagStep = 0.25f;

constexpr platform::Color kRedBar = platform::ColorArgb(255, 255, 20, 80);
constexpr platform::Color kText = platform::ColorArgb(255, 240, 240, 240);

/// The first row of a bar that stands at `ratio` of its height.
int BarTop(float ratio) {
  // A ratio of 0.75 gives 280 - 210 = 70, so rows 70 to 280 show. The clamp keeps ratios outside 0
  // to 1 from cropping beyond the picture.
  const float top = std::trunc(HPGauge::kBarHeight - ratio * HPGauge::kBarHeight);
  return static_cast<int>(std::clamp(top, 0.0f, static_cast<float>(HPGauge::kBarHeight)));
}

}  // namespace

float HitPointRatio(const CharacterBase& character) {
  if (character.SharedMax() == 0) return 0;
  // Both casts come before the division, so 30 of 40 gives 0.75 and not a whole number.
  return static_cast<float>(character.HitPoint()) / static_cast<float>(character.SharedMax());
}

HPGauge::HPGauge(const CharacterBase& character, const platform::Vec2& position)
    : framePosition_{position.x, position.y, kDepth},
      barPosition_{position.x + kBarOffset.x, position.y + kBarOffset.y, kDepth},
      textPosition_{position.x + kTextOffset.x, position.y + kTextOffset.y},
      font_({20, 900, "MS Gothic"}),
      character_(&character) {}

HResult HPGauge::LoadResources() {
  for (auto [picture, path] : {std::pair{&frame_, "data/texture/hpgauge_frame.png"},
                               std::pair{&back_, "data/texture/hpgauge_back.png"},
                               std::pair{&bar_, "data/texture/hpgauge_bar.png"},
                               std::pair{&redBar_, "data/texture/hpgauge_redbar.png"}}) {
    // The pairs point at the members, so each picture loads straight into its handle; those loaded
    // before a failure stay there.
    if (Failed(picture->Load(path))) return E_FAIL;
  }
  return S_OK;
}

void HPGauge::Draw(platform::SpriteBatch& sprite) {
  sprite.SetTransform({});
  const float ratio = HitPointRatio(*character_);
  // Returning here also leaves the red bar where it was, as its step comes later.
  if (Failed(BeginBatch(sprite, platform::kSpriteBlendAndSort))) return;
  sprite.Draw(back_.Get(), {}, {}, framePosition_, platform::kWhite);

  // The red bar only ever falls, so after a heal it hides behind the hit points until they drop
  // below it again.
  if (ratio < lagRatio_) {
    lagRatio_ = lagRatio_ - ratio <= kLagSnap ? ratio : lagRatio_ - (lagRatio_ - ratio) * kLagStep;
  }
  for (const auto& [picture, barRatio, color] :
       {std::tuple{&redBar_, lagRatio_, kRedBar}, std::tuple{&bar_, ratio, platform::kWhite}}) {
    // The same row crops the source and lowers the destination, so a shrinking bar keeps its foot
    // in place. The red bar comes first in the list and shows only where it stands above the
    // other.
    const int top = BarTop(barRatio);
    sprite.Draw(picture->Get(), platform::Rect{0, top, kBarWidth, kBarHeight}, {},
                {barPosition_.x, barPosition_.y + static_cast<float>(top), kDepth}, color);
  }

  sprite.Draw(frame_.Get(), {}, {}, framePosition_, platform::kWhite);
  sprite.Draw(character_->Face().Get(), {}, {},
              {framePosition_.x + kFaceOffset.x, framePosition_.y + kFaceOffset.y, kDepth},
              platform::kWhite);
  // Sends out the queued pictures before the transform changes for the numbers.
  sprite.Flush();

  // The text rectangles hold no depth, so the transform supplies it.
  sprite.SetTransform(platform::MatrixTranslation(0, 0, framePosition_.z));
  const int x = static_cast<int>(textPosition_.x);
  const int y = static_cast<int>(textPosition_.y);
  font_.DrawText(sprite, std::to_string(character_->HitPoint()),
                 {x, y, x + kTextWidth, y + kTextHeight}, platform::DT_LEFT | platform::DT_TOP,
                 kText);
  font_.DrawText(sprite, " /" + std::to_string(character_->SharedMax()),
                 {x, y + kLineHeight, x + kTextWidth, y + kTextHeight},
                 platform::DT_LEFT | platform::DT_TOP, kText);
  sprite.End();
  sprite.SetTransform({});
}

}  // namespace ostrel_game
