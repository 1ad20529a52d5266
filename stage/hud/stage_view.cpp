/*
 * Works out what one player sees: the matrix from world pixels to the screen, the map cells to
 * draw and the part of the screen to fill. ViewAnchor is the common base, since ComputeStageView
 * puts the character there and ViewReach measures from it. The other functions carry world points
 * through a finished matrix. Nothing is kept between calls, so a view matches the body only as it
 * stood when the view was made.
 */
#include "stage/hud/stage_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/characters/character_base.h"
#include "app/display_settings.h"

namespace ostrel_game {
namespace {

constexpr float kWidth = DisplayConfig::ScreenWidth;
constexpr float kHeight = DisplayConfig::ScreenHeight;
constexpr float kCellPixels = 64;
/// How many cells the views draw on each side of their character.
constexpr int kReachOnePlayer = 23;
// Both reaches are fixed numbers, not taken from ViewReach: 23 cells are 1472 world pixels, about
// 883 on screen at a zoom of 0.6. They do not follow a change of zoom or screen size.
constexpr int kReachTwoPlayers = 18;

float BodyAngle(const CharacterBase& character) {
  return character.GetBody() ? character.GetBody()->GetAngle() : 0;
}

platform::Vec2 BodyPosition(const CharacterBase& character) {
  return character.GetBody() ? character.GetBody()->GetPositionPixels() : platform::Vec2{};
}

}  // namespace

platform::Vec2 ViewAnchor(bool twoPlayers) {
  // With two players this is measured within a half; ComputeStageView adds the shift for the right
  // one.
  return {kWidth * (twoPlayers ? 0.25f : 0.5f), kHeight / 5 * 4};
}

float ViewReach(bool twoPlayers) {
  const platform::Vec2 anchor = ViewAnchor(twoPlayers);
  const float width = twoPlayers ? kWidth / 2 : kWidth;
  const float across = std::max(anchor.x, width - anchor.x);
  const float down = std::max(anchor.y, kHeight - anchor.y);
  // Dividing by the zoom turns screen pixels into world pixels: 600 on screen are 1000 in the
  // world.
  return std::hypot(across, down) / kViewScale;
}

StageView ComputeStageView(const CharacterBase& character, int playerIndex, bool twoPlayers) {
  const platform::Vec2 position = BodyPosition(character);
  const platform::Vec2 anchor = ViewAnchor(twoPlayers);
  const float halfShift = playerIndex == 1 ? kWidth / 2 : 0;
  // The factors below apply from left to right: character to the origin, turn, move to the anchor,
  // zoom. The anchor is divided by the zoom because the scaling comes last and multiplies it back.
  StageView view;
  // The world turns about the character so that its facing points up the screen.
  view.matrix =
      platform::MatrixTranslation(-position.x, -position.y, 0) *
      platform::MatrixRotationZ(-BodyAngle(character) - std::numbers::pi_v<float> / 2) *
      platform::MatrixTranslation((halfShift + anchor.x) / kViewScale, anchor.y / kViewScale, 0) *
      platform::MatrixScaling(kViewScale, kViewScale, 1);
  const int column = static_cast<int>(std::trunc(position.x / kCellPixels));
  const int row = static_cast<int>(std::trunc(position.y / kCellPixels));
  const int reach = twoPlayers ? kReachTwoPlayers : kReachOnePlayer;
  // The range is not cut to the map: a character at x 1000 stands in column 15, and alone gets
  // columns -8 to 38.
  view.cells = {column - reach, row - reach, column + reach, row + reach};
  constexpr int kHalf = DisplayConfig::ScreenWidth / 2;
  constexpr int kWhole = DisplayConfig::ScreenWidth;
  constexpr int kTall = DisplayConfig::ScreenHeight;
  if (!twoPlayers) {
    view.viewport = {0, 0, kWhole, kTall};
  } else {
    view.viewport = playerIndex == 0 ? platform::Rect{0, 0, kHalf, kTall}
                                     : platform::Rect{kHalf, 0, kWhole, kTall};
  }
  return view;
}

platform::Vec2 ToScreen(const platform::Vec2& world, const platform::Matrix& view) {
  const platform::Vec3 point = platform::TransformPoint({world.x, world.y, 0}, view);
  return {point.x, point.y};
}

bool SquareMeetsScreen(const platform::Vec2& centre, float halfSide, const platform::Matrix& view,
                       const platform::Rect& screen) {
  const platform::Vec2 middle = ToScreen(centre, view);
  const auto& m = view.m;
  // The half extents, on screen, of the square's bounds once turned and scaled.
  const float across = halfSide * (std::abs(m[0][0]) + std::abs(m[1][0]));
  // A half side of 32 at a zoom of 0.6 gives 19.2 unturned and about 27.2 at 45 degrees.
  const float down = halfSide * (std::abs(m[0][1]) + std::abs(m[1][1]));
  // Bounds that merely touch an edge do not count.
  return middle.x + across > static_cast<float>(screen.left) &&
         middle.x - across < static_cast<float>(screen.right) &&
         middle.y + down > static_cast<float>(screen.top) &&
         middle.y - down < static_cast<float>(screen.bottom);
}

platform::Vec2 CharacterOnScreen(const CharacterBase& character, const platform::Matrix& view) {
  // Through the character's own fresh view this is the anchor, plus the shift of the right half.
  return ToScreen(BodyPosition(character), view);
}

}  // namespace ostrel_game
