/*
 * Each Shoot builds one bullet from the weapon's current values, ties it to the owner's body and
 * hands it to the bullet manager at the given origin and angle.
 */
#include "actors/weapons/explosive_weapons.h"

#include "actors/bullets/character_bullet_manager.h"
#include "actors/effects/effect_list.h"
#include "actors/effects/sheet_effects.h"

namespace ostrel_game {
namespace {

void AddMuzzleFlash(EffectList& effects, const platform::Vec2& origin, float angle) {
  effects.Add(std::make_shared<Shot1>(origin.x, origin.y, angle));
}

}  // namespace

HResult LoadMuzzleFlash() { return Shot1::Picture.Load(); }
void ReleaseMuzzleFlash() { Shot1::Picture.Release(); }

void RocketLauncherBasic::Shoot(const platform::Vec2& origin, float angle) {
  bullets_->Add(RocketBullet::CreateShared(values_.rocket, OwnerBody()), origin, angle);
  AddMuzzleFlash(*effects_, origin, angle);
}

void MissileBasic::Shoot(const platform::Vec2& origin, float angle) {
  // The owner's target is read at the moment of firing and handed to this missile.
  bullets_->Add(MissileBullet1::CreateShared(values_.missile, OwnerBody(), OwnerTarget()), origin,
                angle);
  AddMuzzleFlash(*effects_, origin, angle);
}

// Adds no flash, which is why this weapon does not load the flash picture either.
void MineBasic::Shoot(const platform::Vec2& origin, float angle) {
  bullets_->Add(MineBullet::CreateShared(values_.mine, OwnerBody()), origin, angle);
}

}  // namespace ostrel_game
