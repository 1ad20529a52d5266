#pragma once

#include <cstddef>
#include <memory>

#include "actors/enemies/enemy_base.h"
#include "platform/geometry.h"

// How the enemies look at the players: positions, distances and headings, in pixels and radians.
namespace ostrel_game {

/// The origin while the character has no body.
platform::Vec2 PositionOf(const CharacterBase& character);

inline platform::Vec2 operator-(const platform::Vec2& a, const platform::Vec2& b) {
  return {a.x - b.x, a.y - b.y};
}
inline platform::Vec2 operator+(const platform::Vec2& a, const platform::Vec2& b) {
  return {a.x + b.x, a.y + b.y};
}
float Length(const platform::Vec2& vector);

/// The heading that faces the point `away` points from: `away` runs from that point to the
/// enemy. Finite also for a zero vector.
float HeadingAgainst(const platform::Vec2& away);

/// `angle` turned toward `target` by at most `step`, and onto it rather than past it.
float TurnToward(float angle, float target, float step);

/// Player 2 (index 1) when there is one, they still stand, and either player 1 is down or player
/// 2 is strictly nearer by the distances given; else player 1 (index 0), also when both are down.
std::size_t ChooseNearerPlayer(const EnemyBase::Players& players, float distance0, float distance1);

}  // namespace ostrel_game
