/*
 * Rolls once to decide whether anything drops and once more to choose the item, then hands it to
 * the object manager.
 */
#include "actors/enemies/item_drop.h"

#include <memory>

#include "actors/items/items.h"
#include "actors/items/object_manager.h"
#include "engine/random.h"

namespace ostrel_game {
namespace {

std::int32_t Percent() { return static_cast<std::int32_t>(RandomUnit::Next() * 100); }

std::shared_ptr<ObjectBase> ChooseItem() {
  const std::int32_t roll = Percent();
  // Bounds are cumulative: 0 to 59 heals, 60 to 79 gives the weapon item, the rest raise the
  // maximum.
  if (roll < 60) return std::make_shared<HPRecoverItem>();
  if (roll < 80) return std::make_shared<WeaponItem>();
  return std::make_shared<HPUpItem>();
}

}  // namespace

void ItemDrop(std::int32_t chance, ObjectManager& objects, const platform::Vec2& position,
              float angle) {
  if (Percent() > chance) return;
  objects.Add(ChooseItem(), position.x, position.y, angle);
}

}  // namespace ostrel_game
