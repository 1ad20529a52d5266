/*
 * Each update picks the nearer player, runs the state machine and then advances the frame counter.
 * The usual round is Idle, Chase, Charge, one of the two attacks, Rest and back to Chase, while
 * Dying can cut in from any other state. The frame counter is shared by all states, so a change
 * into a timed state sets it back to 0. Start must run before the first Update or Draw, since it
 * stores the bullet manager and makes the body that both rely on. Pictures and sounds are static,
 * one set for all instances.
 */
#include "actors/enemies/snow_slave_enemy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "actors/characters/character_base.h"
#include "actors/effects/burst_effects.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/bullets/enemy_bullets.h"
#include "actors/enemies/enemy_aim.h"
#include "actors/enemies/enemy_tunables.h"
#include "actors/enemies/pooled.h"
#include "app/batch.h"
#include "engine/random.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

namespace Tune = tunables::SnowSlaveEnemy;

constexpr const char* kPicture = "data/texture/enemy_snow_slave.png";
constexpr const char* kRingPicture = "data/texture/enemy_snow_slave_around.png";
constexpr const char* kShotSound = "data/sound/se_snow_shot1.wav";
constexpr const char* kFanSound = "data/sound/se_snow_shot2.wav";
constexpr const char* kChargeSound = "data/sound/se_charge2.wav";

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kDepth = 0.12f;
constexpr float kScale = 1.5f;
constexpr platform::Vec3 kCentre{32, 32, 0};
constexpr platform::Vec3 kRingCentre{48, 48, 0};
constexpr float kRestingRingSpin = 0.2f;
constexpr float kChargingRingSpinUp = 0.0035f;
// Frame limits are compared with > against a counter that reads 1 on the first update of a charge
// or an attack, so a limit of 50 ends on the 51st update.
constexpr std::uint32_t kChargeFrames = 50;
constexpr std::uint32_t kBurstFrames = 60;
constexpr std::uint32_t kFadeFrom = 100;
constexpr std::uint32_t kGoneAfter = 120;
// The fade runs on counts 101 to 120, and 20 steps of 12.75 take the alpha from 255 to exactly 0
// before the enemy is dropped on count 121.
constexpr float kFadeStep = 12.75f;
constexpr double kBurstSpread = 0.28;
/// The fan's shots leave from a square of this half side about the enemy, in its own frame.
constexpr std::int32_t kFanHalfSide = 35;

}  // namespace

// Hit points and both attack powers are scaled once here and then stay fixed, while bullet speeds
// are read from the tuning as each shot is made.
SnowSlaveEnemy::SnowSlaveEnemy(std::int32_t variant, const DifficultyLevel& level,
                               const ParameterFile& file)
    : EnemyBase(ScaledHitPoint("SnowSlaveEnemy.HitPoint", level, file)),
      shotPower_(ScaledAttackPower(Tune::BulletPower, level)),
      shot2Power_(ScaledAttackPower(Tune::Bullet2Power, level)),
      variant_(variant) {}

HResult SnowSlaveEnemy::LoadResources() {
  // The chain stops at the first failure, and whatever was loaded before it stays loaded until
  // ReleaseResources.
  if (Failed(picture_.Load(kPicture)) || Failed(ring_.Load(kRingPicture)) ||
      Failed(EnemyDeathEffect1::Picture.Load()) || Failed(shotSound_.Load(kShotSound)) ||
      Failed(fanSound_.Load(kFanSound)) || Failed(chargeSound_.Load(kChargeSound))) {
    return E_FAIL;
  }
  return S_OK;
}

void SnowSlaveEnemy::ReleaseResources() {
  picture_.Release();
  ring_.Release();
  EnemyDeathEffect1::Picture.Release();
  shotSound_.Release();
  fanSound_.Release();
  chargeSound_.Release();
}

void SnowSlaveEnemy::Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets,
                           EffectList& effects, ObjectManager& objects,
                           const platform::Vec2& position) {
  enemyBullets_ = &enemyBullets;
  objects_ = &objects;
  effects_ = &effects;
  MakeRoundBody(world, position,
                {Tune::BodyRadius, Tune::BodyDensity, Tune::BodyFriction, Tune::BodyRestitution,
                 Tune::BodyAngularDamping, Tune::BodyLinearDamping});
}

void SnowSlaveEnemy::TurnToTarget(float step) {
  const std::shared_ptr<CharacterBase> target = target_.lock();
  // An expired target leaves the heading as it is, so a chasing enemy keeps going straight.
  if (!target) return;
  const platform::Vec2 toTarget = PositionOf(*target) - Position();
  body_->SetAngle(TurnToward(Angle(), std::atan2(toTarget.y, toTarget.x), step));
}

void SnowSlaveEnemy::MoveForward() {
  const platform::Vec2 at = Position();
  const float heading = Angle();
  body_->ApplyImpulseByAngle(Tune::MoveSpeed, heading, at.x, at.y);
  // MoveSpeed is both the strength of the push and the speed limit. Above the limit the velocity
  // is replaced, not just shortened, so sideways drift from a turn is lost too.
  if (Length(body_->GetVelocityPixels()) > Tune::MoveSpeed) {
    body_->SetVelocityByAngle(Tune::MoveSpeed, heading);
  }
}

void SnowSlaveEnemy::Burst() {
  TurnToTarget(Tune::AttackTurnSpeed);
  for (int shot = 0; shot < 3; ++shot) {
    // Subtracting half the spread centres it on the heading: a draw of 0.5 goes straight ahead,
    // and one of 0.75 is 0.07 radians off.
    const auto spread = static_cast<float>(RandomUnit::Next() * kBurstSpread - kBurstSpread / 2);
    shotSound_.Play();
    enemyBullets_->Add(CreatePooled<EnemySnowBullet1>(shotPower_, Tune::BulletSpeed.Get()),
                       Position(), Angle() + spread);
  }
  if (frameCounter_ > kBurstFrames) EndAttack(120);
}

void SnowSlaveEnemy::Fan() {
  // The count is 1 on only one update of the attack, so the sound plays once, unlike the burst's,
  // which plays with each shot.
  if (frameCounter_ == 1) fanSound_.Play();
  TurnToTarget(Tune::AttackTurnSpeed);
  const float heading = Angle();
  const platform::Vec2 at = Position();
  for (std::int32_t shot = 0; shot < Tune::Attack2BulletNum; ++shot) {
    // The cast drops the fraction, giving whole offsets: a draw of 0.25 gives 17 - 35 = -18. The
    // sideways and forward offsets come from separate draws.
    const auto dy = static_cast<float>(
        static_cast<std::int32_t>(RandomUnit::Next() * 2 * kFanHalfSide) - kFanHalfSide);
    // The two minus signs cancel, so this covers the same span as dy: a draw of 0.25 gives -35 +
    // 17 = -18.
    const auto dx = static_cast<float>(
        -kFanHalfSide - static_cast<std::int32_t>(RandomUnit::Next() * -2 * kFanHalfSide));
    // Rotates the offset by the heading, so the square turns with the enemy. The shots differ in
    // where they start, not in direction, as they all get the same heading.
    const platform::Vec2 from{at.x + dx * std::cos(heading) - dy * std::sin(heading),
                              at.y + dx * std::sin(heading) + dy * std::cos(heading)};
    enemyBullets_->Add(CreatePooled<EnemySnowBullet1>(shot2Power_, Tune::Bullet2Speed.Get()), from,
                       heading);
  }
  if (frameCounter_ > Tune::Attack2ShotTime) EndAttack(200);
}

// Shared end of both attacks. The cooldown is the fixed reload time plus a random part: with 200
// passed in, a draw of 0.5 adds 100 frames. It already runs down during Rest, so the two waits
// overlap.
void SnowSlaveEnemy::EndAttack(std::uint32_t extraCooldown) {
  ringSpin_ = kRestingRingSpin;
  state_ = SnowSlaveEnemyState::Rest;
  cooldown_ =
      static_cast<std::uint32_t>(RandomUnit::Next() * extraCooldown) + Tune::AttackReloadTime;
  frameCounter_ = 0;
}

bool SnowSlaveEnemy::UpdateState(const std::shared_ptr<CharacterBase>& chosen, float distance) {
  switch (state_) {
    case SnowSlaveEnemyState::Idle:
      // Being below full hit points is enough to wake it at any distance. An enemy that returns to
      // Idle already hurt therefore picks a target again on its next update.
      if (distance < Tune::SearchingRadius || hitPoint_ < maxHitPoint_) {
        // The target is chosen only here and kept through the chase and the attacks, even if the
        // other player comes nearer.
        target_ = chosen;
        state_ = SnowSlaveEnemyState::Chase;
      }
      break;
    case SnowSlaveEnemyState::Chase: {
      TurnToTarget(Tune::TurnSpeed);
      MoveForward();
      const std::shared_ptr<CharacterBase> target = target_.lock();
      if (target && target->HitPoint() == 0) {
        frameCounter_ = 0;
        state_ = SnowSlaveEnemyState::Idle;
      } else if (distance <= Tune::AttackBeginDistance && cooldown_ == 0) {
        state_ = SnowSlaveEnemyState::Charge;
        frameCounter_ = 0;
      }
      break;
    }
    case SnowSlaveEnemyState::Charge:
      TurnToTarget(Tune::AttackTurnSpeed);
      if (frameCounter_ == 1) chargeSound_.Play();
      // Over 51 updates this raises the spin from 0.2 to about 0.38 radians a frame; EndAttack
      // sets it back.
      ringSpin_ += kChargingRingSpinUp;
      if (frameCounter_ > kChargeFrames) {
        // Any variant other than 1 fires the burst.
        state_ = variant_ == 1 ? SnowSlaveEnemyState::Fan : SnowSlaveEnemyState::Burst;
        frameCounter_ = 0;
      }
      break;
    case SnowSlaveEnemyState::Burst:
      Burst();
      break;
    case SnowSlaveEnemyState::Fan:
      Fan();
      break;
    case SnowSlaveEnemyState::Rest:
      if (frameCounter_ > Tune::WaitAfterAttack) {
        state_ = SnowSlaveEnemyState::Chase;
        frameCounter_ = 0;
      }
      break;
    case SnowSlaveEnemyState::Dying:
      if (frameCounter_ > kFadeFrom) fadeAlpha_ -= kFadeStep;
      if (frameCounter_ > kGoneAfter) return false;
      break;
  }
  return true;
}

bool SnowSlaveEnemy::Update(const Players& players) {
  std::shared_ptr<CharacterBase> chosen;
  // With no players the distance stays at the largest float, so neither the search radius nor the
  // attack distance is met.
  float distance = std::numeric_limits<float>::max();
  if (!players.empty()) {
    const platform::Vec2 own = Position();
    const float distance0 = Length(PositionOf(*players[0]) - own);
    const float distance1 = players.size() > 1 ? Length(PositionOf(*players[1]) - own) : 0;
    chosen = players[ChooseNearerPlayer(players, distance0, distance1)];
    distance = chosen == players[0] ? distance0 : distance1;
  }
  ringAngle_ += ringSpin_;
  if (cooldown_ > 0) --cooldown_;
  // Checked before UpdateState, so an enemy out of hit points does not move or fire in that same
  // update. Testing for Dying keeps the counter from being reset on every later update, which
  // would stop the fade from ever starting.
  if (state_ != SnowSlaveEnemyState::Dying && hitPoint_ <= 0) {
    state_ = SnowSlaveEnemyState::Dying;
    frameCounter_ = 0;
  }
  if (!UpdateState(chosen, distance)) return false;
  // Advanced after the state has run, so a counter set to 0 during this update reads 1 in the
  // next.
  ++frameCounter_;
  return true;
}

void SnowSlaveEnemy::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  const platform::Vec2 at = Position();
  // Matrices apply from left to right: scale and rotation act about the sprite's centre, then the
  // sprite is moved to the body and into the view.
  const platform::Matrix placement = platform::MatrixTranslation(at.x, at.y, kDepth) * view;
  const platform::Matrix scaling = platform::MatrixScaling(kScale, kScale, 1);
  const bool dying = state_ == SnowSlaveEnemyState::Dying;
  const platform::Color color =
      dying ? platform::ColorArgb(
                  static_cast<std::uint8_t>(std::clamp(static_cast<int>(fadeAlpha_), 0, 255)), 100,
                  100, 100)
            : platform::kWhite;
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform(scaling * platform::MatrixRotationZ(Angle() + kQuarterTurn) * placement);
  sprite.Draw(picture_.Get(), std::nullopt, kCentre, {}, color);
  if (!dying) {
    // The ring turns by its own angle, not the body's, and is left out once the enemy is dying.
    sprite.SetTransform(scaling * platform::MatrixRotationZ(ringAngle_) * placement);
    sprite.Draw(ring_.Get(), std::nullopt, kRingCentre, {}, platform::kWhite);
  }
  sprite.End();
}

}  // namespace ostrel_game
