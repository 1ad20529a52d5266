#pragma once

#include "actors/bullets/mine_bullet.h"
#include "actors/bullets/missile_bullet.h"
#include "actors/bullets/rocket_bullet.h"
#include "actors/weapons/one_shot_weapon.h"

// The weapons whose bullets do their damage by exploding, which hurts their shooter too.
namespace ostrel_game {

/// The launchers share the muzzle flash's picture: the first to load it holds it, and whichever
/// goes first lets it go, which is only at the end of the stage.
[[nodiscard]] HResult LoadMuzzleFlash();
void ReleaseMuzzleFlash();

/// A weapon that shows the muzzle flash with each shot.
template <class ValuesType, const WeaponResources& kPaths>
class LauncherWeapon : public OneShotWeapon<ValuesType, kPaths> {
 public:
  using OneShotWeapon<ValuesType, kPaths>::OneShotWeapon;
  ~LauncherWeapon() override { ReleaseMuzzleFlash(); }

  [[nodiscard]] HResult LoadResources() override {
    return Failed(OneShotWeapon<ValuesType, kPaths>::LoadResources()) ? E_FAIL : LoadMuzzleFlash();
  }
};

struct RocketLauncherValues {
  std::int32_t shotInterval = 0;
  RocketParameters rocket;
};

/// One rocket a shot, straight along the aim, with a muzzle flash.
class RocketLauncherBasic final : public LauncherWeapon<RocketLauncherValues, kRocketLauncher> {
 public:
  using LauncherWeapon::LauncherWeapon;

 private:
  void Shoot(const platform::Vec2& origin, float angle) override;
};

struct MissileValues {
  std::int32_t shotInterval = 0;
  MissileParameters missile;
};

/// One homing missile a shot, at the enemy the owner has locked on to, with a muzzle flash.
class MissileBasic final : public LauncherWeapon<MissileValues, kMissile> {
 public:
  using LauncherWeapon::LauncherWeapon;

 private:
  void Shoot(const platform::Vec2& origin, float angle) override;
};

struct MineValues {
  std::int32_t shotInterval = 0;
  MineParameters mine;
};

/// One mine a shot, laid at the muzzle.
class MineBasic final : public OneShotWeapon<MineValues, kMine> {
 public:
  using OneShotWeapon::OneShotWeapon;

 private:
  void Shoot(const platform::Vec2& origin, float angle) override;
};

}  // namespace ostrel_game
