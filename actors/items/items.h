#pragma once

#include "actors/items/item_base.h"
#include "engine/object_on_pool.h"

// Made with a plain allocation: an item is rare enough.
namespace ostrel_game {

/// Heals a share of the shared maximum; a character that is down only uses it up.
class HPRecoverItem final : public ItemBase, public varnellibrary::ObjectOnPool<HPRecoverItem> {
 public:
  HPRecoverItem() : ItemBase({0, 0, 64, 64}) {}

  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithHPRecoverItem(*this, info);
  }
};

/// Raises the maximum of hit points that both players share.
class HPUpItem final : public ItemBase, public varnellibrary::ObjectOnPool<HPUpItem> {
 public:
  HPUpItem() : ItemBase({0, 64, 64, 128}) {}

  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithHPUpItem(*this, info);
  }
};

/// Counts toward a new weapon on the result screen.
class WeaponItem final : public ItemBase, public varnellibrary::ObjectOnPool<WeaponItem> {
 public:
  WeaponItem() : ItemBase({128, 64, 192, 128}) {}

  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithWeaponItem(*this, info);
  }
};

}  // namespace ostrel_game
