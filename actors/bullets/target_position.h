#pragma once

#include <optional>

#include "platform/geometry.h"

namespace ostrel_game {

class EnemyBase;

/// Where a homing missile's target is, in pixels; nothing when it has no body.
std::optional<platform::Vec2> TargetPosition(const EnemyBase& target);

}  // namespace ostrel_game
