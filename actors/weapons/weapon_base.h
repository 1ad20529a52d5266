#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/input/key_state.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/geometry.h"
#include "platform/matrix.h"
#include "platform/result.h"
#include "platform/sprite_batch.h"

namespace ostrel_game {

class CharacterBase;
class CharacterBulletManager;
class EffectList;
class EnemyBase;

namespace box2d {
class Body;
}

enum class WeaponState : std::int32_t { Ready, Firing, Reloading };

/// What every weapon section of the tuning file gives every weapon.
struct WeaponSection {
  std::int32_t ammoMax = 0;
  /// Frames.
  std::int32_t reloadTime = 0;
  /// CP932, as stored.
  std::string name;
  std::string commentary;
};

/// The one weapon a character carries through a stage: its magazine, its reload, and the ready,
/// firing and reloading states that every weapon shares. Each kind decides what a shot does.
class WeaponBase {
 public:
  /// The owner carries the weapon and outlives it; the bullet manager and effect list outlive it.
  WeaponBase(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
             EffectList& effects);
  WeaponBase(const WeaponBase&) = delete;
  WeaponBase& operator=(const WeaponBase&) = delete;
  virtual ~WeaponBase();

  /// Draws the weapon in the owner's hand, at `weaponMatrix` in the view.
  virtual void Draw(platform::SpriteBatch& sprite, const platform::Matrix& weaponMatrix,
                    const platform::Matrix& view) const;
  /// The kind's pictures and shot sound; E_FAIL at the first that cannot be loaded.
  [[nodiscard]] virtual HResult LoadResources() = 0;
  /// Whether the trigger, in this state, starts the firing state: held, or released this frame.
  virtual bool CanStartFire(KeyState trigger) const;
  /// One frame of the firing state, `Counter()` being 1 on its first: fires on the frames the kind
  /// chooses, from `origin` (pixels) along `angle`, and says whether the firing state goes on.
  virtual bool Fire(const platform::Vec2& origin, float angle) = 0;

  /// At the start of a stage and at a retry: a full magazine, the reload sound and the kind's
  /// resources. A second call keeps what is loaded.
  [[nodiscard]] HResult Init();
  /// Full magazine, ready, the reload sound stopped.
  void Reset();
  /// One frame, with the state of the trigger, the muzzle (pixels) and the owner's facing.
  /// `mayStart` is false while the owner cannot start firing: it goes on firing or reloading.
  void Update(KeyState trigger, const platform::Vec2& origin, float angle, bool mayStart);
  /// The reload key: only when ready with shots missing from the magazine.
  void StartReload();

  const std::string& Name() const { return name_; }
  const std::string& Commentary() const { return commentary_; }
  std::int32_t Ammo() const { return ammo_; }
  std::int32_t AmmoMax() const { return ammoMax_; }
  WeaponState State() const { return state_; }
  /// Frames in the present state.
  std::int32_t Counter() const { return counter_; }
  std::int32_t ReloadTime() const { return reloadTime_; }
  /// How far the reload has come, from 0 to 1; 0 unless reloading.
  float ReloadProgress() const;
  /// The icon of the weapon panel.
  const TextureHandle& InterfacePicture() const { return interfacePicture_; }
  const TextureHandle& WeaponPicture() const { return weaponPicture_; }

 protected:
  /// The owner's body, for its bullets to tell when they have left it.
  std::weak_ptr<box2d::Body> OwnerBody() const;
  /// The enemy that the owner has locked on to now, if any.
  std::weak_ptr<EnemyBase> OwnerTarget() const;

  std::string name_;
  std::string commentary_;
  std::int32_t ammoMax_;
  std::int32_t counter_ = 0;
  std::int32_t ammo_;
  TextureHandle weaponPicture_;
  TextureHandle interfacePicture_;
  CharacterBulletManager* bullets_;
  EffectList* effects_;
  CharacterBase* owner_;
  std::int32_t reloadTime_;
  WeaponState state_ = WeaponState::Ready;
  SoundHandle reloadSound_;

 private:
  void StartReloadLoop();
  void StopReloadLoop();

  /// The voice of this weapon's own reload, so that the partner's goes on when this one ends.
  int reloadVoice_ = SoundHandle::kNoVoice;
};

}  // namespace ostrel_game
