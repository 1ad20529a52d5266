#pragma once

namespace ostrel_game {

/// What the tuning file says of a round body: a character's or an enemy's.
struct RoundBodyTuning {
  /// Pixels.
  float radius = 0;
  float density = 0;
  float friction = 0;
  float restitution = 0;
  float angularDamping = 0;
  /// Scaled like a length in pixels: Box2D is given it times the metres per pixel, as if it were
  /// a length, for the bodies were tuned to glide that far.
  float linearDamping = 0;
};

}  // namespace ostrel_game
