// The missiles ask where an enemy is, which only the enemies can tell. Until their class exists no
// enemy can be made, so no test can ask; this lets the suites link. Remove it when `EnemyBase`
// brings the real answer: the linker then reports both.
#include "actors/bullets/target_position.h"

namespace ostrel_game {

std::optional<platform::Vec2> TargetPosition(const EnemyBase&) { return std::nullopt; }

}  // namespace ostrel_game
