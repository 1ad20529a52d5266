#include "actors/enemies/enemy_aim.h"

#include <cmath>

#include "actors/characters/character_base.h"
#include "platform/matrix.h"

namespace ostrel_game {

platform::Vec2 PositionOf(const CharacterBase& character) {
  const auto& body = character.GetBody();
  return body ? body->GetPositionPixels() : platform::Vec2{};
}

float Length(const platform::Vec2& vector) { return std::hypot(vector.x, vector.y); }

float HeadingAgainst(const platform::Vec2& away) {
  const platform::Vec2 n = platform::Vec2Normalize(away);
  return std::atan2(-n.y, -n.x);
}

float TurnToward(float angle, float target, float step) {
  // The sine of the angle still to turn says which way is shorter, and its sign flips once the
  // turn has gone past.
  const auto remaining = [target](float from) {
    return std::cos(from) * std::sin(target) - std::sin(from) * std::cos(target);
  };
  const bool up = remaining(angle) > 0;
  const float turned = up ? angle + step : angle - step;
  const float after = remaining(turned);
  return (up ? after < 0 : after > 0) ? target : turned;
}

std::size_t ChooseNearerPlayer(const EnemyBase::Players& players, float distance0,
                               float distance1) {
  if (players.size() < 2 || players[1]->HitPoint() == 0) return 0;
  return players[0]->HitPoint() == 0 || distance1 < distance0 ? 1 : 0;
}

}  // namespace ostrel_game
