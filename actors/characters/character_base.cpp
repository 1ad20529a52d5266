/*
 * Drives a player character through four states: walking, dodging, special attack and lying down.
 * `Update` runs the current state first, then rebuilds the matrices from the moved body, then lets
 * the weapon fire from them, and last drops the lock-on target. Contacts and blasts change only
 * hit points, the shared maximum, experience and item counts; the fall itself waits for
 * `UpdateNormal`. The concrete character supplies the dodge, the special attack, the body picture
 * and the body through virtual methods. Charge and reload sounds loop, so each way out of the
 * states that advance them has to stop them.
 */
#include "actors/characters/character_base.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "actors/bullets/bullet_base.h"
#include "actors/characters/shared_max_hit_point.h"
#include "actors/effects/effect_list.h"
#include "actors/effects/sheet_effects.h"
#include "actors/items/item_tunables.h"
#include "actors/weapons/weapon_base.h"
#include "actors/weapons/weapon_catalogue.h"
#include "actors/weapons/weapon_factory.h"
#include "app/batch.h"
#include "app/system_config.h"
#include "engine/input/player_input.h"
#include "stage/physics/units.h"

namespace ostrel_game {
namespace {

// Angle 0 points right on the screen while the pictures face up, so a quarter turn separates the
// two.
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kCharacterDepth = 0.1f;
/// The weapon sits 20 pixels to the character's right and 20 ahead of its centre.
const platform::Matrix kGunOffset = platform::MatrixTranslation(20, -20, 0.09f);
constexpr int kStepCellCount = 15;
constexpr float kStepCellSide = 128;
constexpr platform::ColorF kWhiteF{1, 1, 1, 1};
constexpr platform::ColorF kDownGrey{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};

KeyInput Key(LogicalKey key, int player) { return GetPlayerKeyState(key, player); }

/// Taken on the first turn of the run and kept, like every setting of the window.
float TurnSensitivity() {
  static const float sensitivity = SystemConfig::Instance().TurnSensitivity;
  return sensitivity;
}

}  // namespace

// `maxHitPoint_` keeps the shared maximum as it stood at construction, which lets `Initialize`
// undo what items added later. Members are initialised in the order of their declaration, so the
// maxima must stay declared before the values that start from them.
CharacterBase::CharacterBase(const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
                             float moveSpeed, std::string mortalAttackName,
                             std::int32_t mortalAttackStockMax,
                             std::int32_t mortalAttackRechargeFrames,
                             std::string mortalAttackIconPath, std::string facePath)
    : world_(stage.world),
      effects_(stage.effects),
      objects_(stage.objects),
      moveSpeed_(moveSpeed),
      mortalAttackName_(std::move(mortalAttackName)),
      mortalAttackIconPath_(std::move(mortalAttackIconPath)),
      facePath_(std::move(facePath)),
      bullets_(stage.bullets),
      sharedMaxHitPoint_(stage.sharedMaxHitPoint),
      difficulty_(stage.difficulty),
      playerIndex_(static_cast<std::uint16_t>(playerIndex)),
      // A maximum of 0 would lay both players down at once and leave the gauges nothing to show.
      maxHitPoint_(std::max<std::uint32_t>(sharedMaxHitPoint_->value, 1)),
      hitPoint_(maxHitPoint_),
      // A tuning file's negative stock is none: the panel would show "-2/-2" and never refill.
      mortalAttackStockMax_(std::max(mortalAttackStockMax, 0)),
      mortalAttackRechargeFrames_(mortalAttackRechargeFrames),
      mortalAttackStock_(mortalAttackStockMax_) {
  youryoku_.Init(setup.level, setup.exp);
  // The weapon receives this character while the derived part is not yet built, so nothing may
  // call a pure virtual method through that reference here.
  weapon_ = CreateWeapon(GetWeaponCatalogue(), setup.weaponKind, setup.weaponNumber, *this,
                         *bullets_, *effects_);
}

CharacterBase::~CharacterBase() {
  StopLoopingSounds();
  Smoke3::Picture.Release();
}

HResult CharacterBase::Initialize() {
  hitPoint_ = maxHitPoint_;
  state_ = CharacterState::Normal;
  // Writes the starting maximum back for both players, discarding any raise from items of the last
  // attempt.
  sharedMaxHitPoint_->value = maxHitPoint_;
  mortalAttackStock_ = mortalAttackStockMax_;
  mortalAttackRechargeTimer_ = 0;
  StopLoopingSounds();
  weaponItemCount_ = 0;
  actionFrame_ = 0;
  moveAngle_ = 0;
  // A failure returns at once: the counters are already reset, but the weapon and the body may not
  // be renewed.
  if (Failed(LoadResources())) return E_FAIL;
  if (weapon_ && Failed(weapon_->Init())) return E_FAIL;
  return Failed(InitCharacter()) ? E_FAIL : S_OK;
}

HResult CharacterBase::Restart() {
  // Takes the maximum as items have raised it, and at least 1, since 0 would lay the character
  // down at the next update.
  hitPoint_ = std::max<std::uint32_t>(sharedMaxHitPoint_->value, 1);
  state_ = CharacterState::Normal;
  mortalAttackStock_ = mortalAttackStockMax_;
  mortalAttackRechargeTimer_ = 0;
  StopLoopingSounds();
  actionFrame_ = 0;
  moveAngle_ = 0;
  // Nothing of the base is loaded again, so `Restart` relies on an earlier `Initialize` that
  // succeeded.
  if (weapon_ && Failed(weapon_->Init())) return E_FAIL;
  return Failed(InitCharacter()) ? E_FAIL : S_OK;
}

HResult CharacterBase::LoadResources() {
  if (Failed(mortalAttackIcon_.Load(mortalAttackIconPath_)) || Failed(face_.Load(facePath_)) ||
      Failed(stepEffect_.Load("data/texture/step_effect.png"))) {
    return E_FAIL;
  }
  if (Failed(LoadSounds({
          {&dodgeSound_, "data/sound/se_dodge.wav"},
          {&chargeSound_, "data/sound/se_charge.wav"},
          {&recoverItemSound_, "data/sound/se_itemget_recover.wav"},
          {&hpUpItemSound_, "data/sound/se_itemget_hpup.wav"},
          {&weaponItemSound_, "data/sound/se_itemget_weapon.wav"},
      }))) {
    return E_FAIL;
  }
  return Smoke3::Picture.Load();
}

void CharacterBase::Update() {
  // Counted before the state runs, so a dodge starting in this update sets it back to 0 and the
  // streak is first drawn from cell 0.
  ++actionFrame_;
  switch (state_) {
    case CharacterState::Normal:
      UpdateNormal();
      break;
    case CharacterState::Dodge:
      UpdateDodgeState();
      break;
    case CharacterState::MortalAttack:
      // The state changes within this update, so the weapon is already updated again in the frame
      // in which the attack ends.
      if (!UpdateMortalAttack()) state_ = CharacterState::Normal;
      break;
    case CharacterState::Down:
      break;
  }
  // Must follow the movement and precede the weapon, which takes its muzzle from `gunMatrix_`.
  UpdateMatrices();
  // Only where the weapon is updated: elsewhere a reload would loop its sound without an end.
  const bool armed = state_ == CharacterState::Normal || state_ == CharacterState::Dodge;
  if (armed && weapon_ && JustPressed(LogicalKey::Reload, playerIndex_)) weapon_->StartReload();
  UpdateWeapon();
  // Dropped only after the weapon's update, so that missiles fired there can still read it.
  // Enemies have to offer themselves again before the next update.
  lockOnTarget_.reset();
}

void CharacterBase::UpdateNormal() {
  // Looked at only in the normal state: a character that reaches 0 during a dodge or a special
  // attack finishes it before lying down.
  if (hitPoint_ == 0) {
    GoDown();
    return;
  }
  UpdateTurn();
  const float x = Key(LogicalKey::ButtonRight, playerIndex_).amount -
                  Key(LogicalKey::ButtonLeft, playerIndex_).amount;
  // Y grows downwards, so the up key alone gives -1 and an angle of minus a quarter turn. The
  // added quarter turn cancels it, and the walk goes exactly where the body faces.
  const float y = Key(LogicalKey::ButtonDown, playerIndex_).amount -
                  Key(LogicalKey::ButtonUp, playerIndex_).amount;
  // Not normalised: a diagonal pushes harder, but the cap below holds the speed.
  const float amount = std::sqrt(x * x + y * y);
  // The view turns with the character, so up on the screen is its facing.
  moveAngle_ = std::atan2(y, x) + BodyAngle() + kQuarterTurn;
  const platform::Vec2 position = BodyPosition();
  if (body_) {
    body_->ApplyImpulseByAngle(moveSpeed_ * amount, moveAngle_, position.x, position.y);
    const platform::Vec2 velocity = body_->GetVelocityPixels();
    // Over the cap, the whole velocity is replaced by one of `moveSpeed_` along the walking
    // direction. Two keys held fully give an amount of about 1.41, which speeds up the start but
    // not the top speed.
    if (std::hypot(velocity.x, velocity.y) > moveSpeed_) {
      body_->SetVelocityByAngle(moveSpeed_, moveAngle_);
    }
  }
  // A dodge ends the update here, so a special attack cannot start in the same frame and overwrite
  // the new state.
  if (TryStartDodge(amount, position)) return;
  UpdateStock();
}

bool CharacterBase::TryStartDodge(float amount, platform::Vec2 position) {
  // A dodge needs a direction, so pressing the key while standing still does nothing.
  if (!JustPressed(LogicalKey::Dogi, playerIndex_) || !(amount > 0)) return false;
  actionFrame_ = 0;
  state_ = CharacterState::Dodge;
  // While dodging nothing writes `moveAngle_` again, so the streak keeps the direction given here
  // even if the character turns.
  StartDodge(moveAngle_);
  dodgeSound_.Play();
  effects_->Add(std::make_shared<Smoke3>(position.x, position.y, moveAngle_ + kQuarterTurn));
  return true;
}

void CharacterBase::UpdateStock() {
  // A running recharge shuts out the other branches. It starts only once the stock is empty and
  // refills it whole: with a maximum of 2, the first use leaves 1 and starts nothing, and the
  // second leads to the recharge after the attack.
  if (mortalAttackRechargeTimer_ > 0) {
    CountDownRecharge();
  } else if (mortalAttackStock_ > 0) {
    if (JustPressed(LogicalKey::Bom, playerIndex_)) {
      --mortalAttackStock_;
      state_ = CharacterState::MortalAttack;
      StartMortalAttack();
    }
  } else if (mortalAttackRecharges_ && mortalAttackStockMax_ > 0) {
    if (mortalAttackRechargeFrames_ <= 0) {
      // No time to wait, so no sound: a loop started every frame would never be stopped.
      mortalAttackStock_ = mortalAttackStockMax_;
      return;
    }
    // Counting begins at the next update: a wait of 300 refills the stock on the 300th countdown.
    mortalAttackRechargeTimer_ = mortalAttackRechargeFrames_;
    chargeVoice_ = chargeSound_.Play(platform::kPlayLooping);
  }
}

void CharacterBase::CountDownRecharge() {
  // Reaching 0 refills the stock and ends the charge loop together, so the sound lasts as long as
  // the wait.
  if (--mortalAttackRechargeTimer_ > 0) return;
  mortalAttackStock_ = mortalAttackStockMax_;
  StopLoopingSounds();
}

void CharacterBase::UpdateDodgeState() {
  UpdateTurn();
  // The recharge goes on through a dodge, but no new one starts here and no special attack can be
  // fired.
  if (mortalAttackRechargeTimer_ > 0) CountDownRecharge();
  if (!UpdateDodge()) state_ = CharacterState::Normal;
}

void CharacterBase::UpdateTurn() {
  if (!body_ || !body_->Exists()) return;
  const float left = TurnSensitivity() * Key(LogicalKey::ViewLeft, playerIndex_).amount;
  const float right = TurnSensitivity() * Key(LogicalKey::ViewRight, playerIndex_).amount;
  // Positive turns clockwise on the screen. Without input the damping lets the turn die away.
  if (left > 0) {
    // Left wins when both keys are held.
    body_->SetAngularVelocity(-left);
  } else if (right > 0) {
    body_->SetAngularVelocity(right);
  }
}

void CharacterBase::GoDown() {
  state_ = CharacterState::Down;
  // The weapon and the recharge stand still from now on, so their loops would never end.
  StopLoopingSounds();
  // Only a reloading weapon is reset; in other states it keeps its condition.
  if (weapon_ && weapon_->State() == WeaponState::Reloading) weapon_->Reset();
}

void CharacterBase::StopLoopingSounds() {
  // The voice is forgotten as it is stopped, so calling this again passes `kNoVoice` rather than
  // an old number.
  chargeSound_.StopVoice(std::exchange(chargeVoice_, SoundHandle::kNoVoice));
}

void CharacterBase::UpdateWeapon() {
  if (!weapon_) return;
  const bool normal = state_ == CharacterState::Normal;
  if (!normal && state_ != CharacterState::Dodge) return;
  // Row 3 of the matrix holds the translation, which is the point the shots leave from.
  const platform::Vec2 muzzle{gunMatrix_.m[3][0], gunMatrix_.m[3][1]};
  // The last argument is false during a dodge, which tells the weapon that the character is not in
  // its normal state.
  weapon_->Update(Key(LogicalKey::Shot, playerIndex_).state, muzzle, BodyAngle(), normal);
}

void CharacterBase::UpdateMatrices() {
  const platform::Vec2 position = BodyPosition();
  bodyMatrix_ = platform::MatrixRotationZ(BodyAngle() + kQuarterTurn) *
                platform::MatrixTranslation(position.x, position.y, kCharacterDepth);
  // The offset comes first, so it turns with the body: at (100, 100) facing up the turn is 0 and
  // the muzzle lies at (120, 80).
  gunMatrix_ = kGunOffset * bodyMatrix_;
}

platform::Vec2 CharacterBase::BodyPosition() const {
  return body_ ? body_->GetPositionPixels() : platform::Vec2{};
}

float CharacterBase::BodyAngle() const { return body_ ? body_->GetAngle() : 0; }

void CharacterBase::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  if (weapon_) weapon_->Draw(sprite, gunMatrix_, view);
  DrawBody(sprite, view, state_ == CharacterState::Down ? kDownGrey : kWhiteF);
  // The streak has 15 cells, one a frame; a longer dodge goes on without it. Frame 3 shows the
  // cell from 384 to 512.
  if (state_ != CharacterState::Dodge || actionFrame_ >= kStepCellCount) return;
  const float left = static_cast<float>(actionFrame_) * kStepCellSide;
  const platform::Rect cell{static_cast<std::int32_t>(left), 0,
                            static_cast<std::int32_t>(left + kStepCellSide),
                            static_cast<std::int32_t>(kStepCellSide)};
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Device().SetBlend(platform::kAdditiveBlend);
  sprite.SetTransform(
      platform::MatrixScaling(1.3f, 1.3f, 1) *
      platform::MatrixRotationZ(moveAngle_ + kQuarterTurn) *
      platform::MatrixTranslation(bodyMatrix_.m[3][0], bodyMatrix_.m[3][1], kCharacterDepth) *
      view);
  sprite.Draw(stepEffect_.Get(), cell, {64, 20, 0}, {}, platform::kWhite);
  sprite.End();
}

void CharacterBase::SetPosition(float x, float y) {
  if (!body_ || state_ == CharacterState::Down) return;
  body_->SetPositionPixels(x, y);
  // Rebuilt at once, so a draw before the next update already shows the new place.
  UpdateMatrices();
}

// Unlike `SetPosition`, this also turns a character that is down.
void CharacterBase::SetAngle(float angle) {
  if (body_) body_->SetAngle(angle);
  UpdateMatrices();
}

void CharacterBase::ResetActionState() {
  mortalAttackStock_ = mortalAttackStockMax_;
  mortalAttackRechargeTimer_ = 0;
  if (weapon_) weapon_->Reset();
  // Has to come before the state is overwritten, or the test would never find a special attack to
  // cancel. Hit points are left as they are.
  if (state_ == CharacterState::MortalAttack) CancelMortalAttack();
  state_ = CharacterState::Normal;
  StopLoopingSounds();
}

void CharacterBase::BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) {
  // Double dispatch: the other object knows its own type and calls the handler for characters,
  // passing this one on with its type known.
  other.BeginContactWithCharacter(*this, info);
}

void CharacterBase::PostSolve(ObjectOnBox2D& other, const box2d::ContactInfo& info) {
  other.PostSolveWithCharacter(*this, info);
}

void CharacterBase::BeginContactWithYPUpItem(YPUpItem&, const box2d::ContactInfo&) {
  youryoku_.Gain(tunables::YPUpItem::UpValue);
}

void CharacterBase::BeginContactWithHPUpItem(HPUpItem&, const box2d::ContactInfo&) {
  hpUpItemSound_.Play();
  // Added in 64 bits and then capped, so a maximum near the type's limit cannot wrap round to a
  // small one. Only the maximum rises; the current hit points stay.
  const std::uint64_t raised =
      std::uint64_t{sharedMaxHitPoint_->value} + tunables::HPUpItem::UpValue;
  sharedMaxHitPoint_->value = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(raised, std::numeric_limits<std::uint32_t>::max()));
}

void CharacterBase::BeginContactWithHPRecoverItem(HPRecoverItem&, const box2d::ContactInfo&) {
  if (state_ == CharacterState::Down) return;
  recoverItemSound_.Play();
  // The heal is a share of the shared maximum, rounded down: with 250 and a rate of 0.25 it is 62.
  // From 230 hit points the sum of 292 then stops at 250.
  const float heal = std::trunc(static_cast<float>(sharedMaxHitPoint_->value) *
                                tunables::HPRecoverItem::RecoverRate);
  // A negative or absurd rate must not reach the conversion to an unsigned number.
  const std::uint64_t amount = heal > 0 ? static_cast<std::uint64_t>(std::min(heal, 4.0e9f)) : 0;
  hitPoint_ = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(std::uint64_t{hitPoint_} + amount, sharedMaxHitPoint_->value));
}

void CharacterBase::BeginContactWithWeaponItem(WeaponItem&, const box2d::ContactInfo&) {
  weaponItemSound_.Play();
  ++weaponItemCount_;
}

void CharacterBase::PostSolveWithBullet(BulletBase& bullet, const box2d::ContactInfo&) {
  // Only bullets are ignored during a special attack; explosions and direct enemy attacks still
  // take hit points.
  if (state_ == CharacterState::MortalAttack) return;
  TakeDamage(bullet.AttackPower());
}

void CharacterBase::HitByExplosion(float impulseX, float impulseY, int damage) {
  TakeDamage(damage);
  // The push does not depend on the damage, so a blast that takes nothing still moves the body.
  if (body_) body_->ApplyImpulseAtOrigin(impulseX, impulseY);
}

void CharacterBase::HitByEnemyAttack(int damage) { TakeDamage(damage); }

void CharacterBase::TakeDamage(std::int64_t damage) {
  // Negative damage, from a bad tuning value, would heal past the maximum.
  if (damage <= 0) return;
  // The wide signed parameter makes the comparison exact and keeps the unsigned subtraction from
  // wrapping: with 30 hit points, damage of 50 gives 0 and damage of 20 gives 10.
  hitPoint_ = damage >= hitPoint_ ? 0 : hitPoint_ - static_cast<std::uint32_t>(damage);
}

}  // namespace ostrel_game
