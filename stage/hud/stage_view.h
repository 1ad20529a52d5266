#pragma once

#include "platform/geometry.h"
#include "platform/matrix.h"

namespace ostrel_game {

class CharacterBase;

/// The zoom of every view.
inline constexpr float kViewScale = 0.6f;

/// What one player's view shows: the world turned and moved so that the character stands at the
/// view's anchor facing up the screen, the map cells around it, and the part of the screen it
/// covers.
struct StageView {
  platform::Matrix matrix;
  /// Map cells of 64 pixels: left, top, right and bottom, all included.
  platform::Rect cells;
  /// The whole picture with one player; its left or right half with two.
  platform::Rect viewport;
};

/// Where each view puts its character: a quarter of the width in from the left of its half with two
/// players, the middle with one; four fifths of the way down.
platform::Vec2 ViewAnchor(bool twoPlayers);

/// How far from its character a view shows the world, in pixels: the distance from the anchor to
/// the farthest corner of the view's part of the screen, as the view turns every way with its
/// character.
float ViewReach(bool twoPlayers);

/// The view of `character`, who is player `playerIndex`. A character without a body is seen at
/// the origin.
StageView ComputeStageView(const CharacterBase& character, int playerIndex, bool twoPlayers);

/// The screen point that `world` (pixels) is drawn at through `view`.
platform::Vec2 ToScreen(const platform::Vec2& world, const platform::Matrix& view);
/// Whether a square of the world centred at `centre`, `halfSide` from there to each side, can
/// show inside the screen rectangle `screen` through `view`: its turned bounds meet it.
bool SquareMeetsScreen(const platform::Vec2& centre, float halfSide, const platform::Matrix& view,
                       const platform::Rect& screen);
/// The screen point of the character's body through `view`.
platform::Vec2 CharacterOnScreen(const CharacterBase& character, const platform::Matrix& view);

}  // namespace ostrel_game
