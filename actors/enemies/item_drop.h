#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace ostrel_game {

class ObjectManager;

/// What a dying ordinary enemy may leave: with a roll of 0 to 99 no greater than `chance`, an
/// item (three times in five one that heals, else one toward a weapon or one that raises the
/// maximum) at `position` (pixels) and `angle`.
void ItemDrop(std::int32_t chance, ObjectManager& objects, const platform::Vec2& position,
              float angle);

}  // namespace ostrel_game
