/*
 * Runs the frame-by-frame cycle that the weapons share, from ready through firing and reloading
 * back to ready. Update counts the frames of the present state and hands each firing frame to the
 * kind's Fire, whose answer prolongs or ends that state. State, counter, ammunition and reload
 * voice belong together, so Reset puts all four back. Init loads the sounds and pictures that
 * Update and Draw use, so it comes first.
 */
#include "actors/weapons/weapon_base.h"

#include <algorithm>
#include <utility>

#include "actors/characters/character_base.h"
#include "app/batch.h"

namespace ostrel_game {
namespace {

constexpr const char* kReloadSound = "data/sound/se_reload.wav";
constexpr platform::Rect kPictureCell{0, 0, 64, 64};
constexpr platform::Vec3 kPictureCentre{32, 32, 0};

}  // namespace

WeaponBase::WeaponBase(WeaponSection section, CharacterBase& owner, CharacterBulletManager& bullets,
                       EffectList& effects)
    : name_(std::move(section.name)),
      commentary_(std::move(section.commentary)),
      ammoMax_(section.ammoMax),
      ammo_(section.ammoMax),
      bullets_(&bullets),
      effects_(&effects),
      owner_(&owner),
      reloadTime_(section.reloadTime) {}

WeaponBase::~WeaponBase() = default;

HResult WeaponBase::Init() {
  Reset();
  if (Failed(reloadSound_.Load(kReloadSound))) return E_FAIL;
  return LoadResources();
}

void WeaponBase::Reset() {
  ammo_ = ammoMax_;
  counter_ = 0;
  state_ = WeaponState::Ready;
  StopReloadLoop();
}

void WeaponBase::Update(KeyState trigger, const platform::Vec2& origin, float angle,
                        bool mayStart) {
  // Counted before the switch, so a state entered with 0 sees 1 on its next Update. A trigger
  // accepted now reaches Fire one Update later, with the count of 1 that a one-shot weapon waits
  // for.
  ++counter_;
  switch (state_) {
    case WeaponState::Ready:
      // Only a magazine of nothing is empty here (bad tuning): such a weapon never fires.
      if (mayStart && ammo_ > 0 && CanStartFire(trigger)) {
        state_ = WeaponState::Firing;
        counter_ = 0;
      }
      break;
    case WeaponState::Firing:
      // With a shotInterval of 3, a one-shot weapon stays here for counts 1, 2 and 3. Ready then
      // takes one Update to accept a held trigger, so shots leave 4 frames apart.
      if (Fire(origin, angle)) break;
      counter_ = 0;
      if (ammo_ > 0) {
        state_ = WeaponState::Ready;
      } else {
        StartReloadLoop();
      }
      break;
    case WeaponState::Reloading:
      if (counter_ < reloadTime_) break;
      StopReloadLoop();
      ammo_ = ammoMax_;
      state_ = WeaponState::Ready;
      counter_ = 0;
      break;
  }
}

void WeaponBase::StartReload() {
  // The Ready test also keeps a second loop from starting during a reload, which would overwrite
  // the only record of the first voice.
  if (state_ == WeaponState::Ready && ammo_ < ammoMax_) StartReloadLoop();
}

void WeaponBase::StopReloadLoop() {
  reloadSound_.StopVoice(std::exchange(reloadVoice_, SoundHandle::kNoVoice));
}

void WeaponBase::StartReloadLoop() {
  reloadVoice_ = reloadSound_.Play(platform::kPlayLooping);
  state_ = WeaponState::Reloading;
  counter_ = 0;
}

bool WeaponBase::CanStartFire(KeyState trigger) const {
  return trigger == KeyState::Held || trigger == KeyState::Released;
}

float WeaponBase::ReloadProgress() const {
  if (state_ != WeaponState::Reloading) return 0;
  // A reload of no frames is over at once.
  if (reloadTime_ <= 0) return 1;
  // The casts come before the division: 15 of 60 frames gives 0.25, where whole numbers would give
  // 0.
  return std::clamp(static_cast<float>(counter_) / static_cast<float>(reloadTime_), 0.0f, 1.0f);
}

std::weak_ptr<box2d::Body> WeaponBase::OwnerBody() const { return owner_->GetBody(); }

std::weak_ptr<EnemyBase> WeaponBase::OwnerTarget() const { return owner_->LockOnTarget(); }

void WeaponBase::Draw(platform::SpriteBatch& sprite, const platform::Matrix& weaponMatrix,
                      const platform::Matrix& view) const {
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  // Keeps the small picture crisp where the view shrinks it.
  sprite.Device().SetMinFilter(platform::Filter::Point);
  sprite.SetTransform(weaponMatrix * view);
  sprite.Draw(weaponPicture_.Get(), kPictureCell, kPictureCentre, {}, platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
