/*
 * Runs a small eye that roams until a player comes near, closes in, fires a stream of lasers and
 * strafes before firing again. Update drives it: while the eye is engaged, the target is measured
 * first and the result steers it, and a blast or lost hit points take over through state_. The
 * strafe and attack counters are shared by shooting, strafing, approaching and blasts, so a change
 * to one of these shifts the rhythm of the others. Start must come before Update, because it makes
 * the body and stores the bullet and object managers used there.
 */
#include "actors/enemies/medamas_ubordinate_enemy.h"

#include <algorithm>
#include <numbers>

#include "actors/characters/character_base.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/bullets/enemy_bullets.h"
#include "actors/enemies/enemy_aim.h"
#include "actors/enemies/enemy_random.h"
#include "actors/enemies/enemy_tunables.h"
#include "actors/enemies/item_drop.h"
#include "actors/enemies/pooled.h"
#include "app/batch.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

namespace Tune = tunables::MedamasUbordinate;
namespace Laser = tunables::EnemyLisarBullet;

constexpr const char* kPicture = "data/texture/medama_buka.png";
constexpr const char* kShotSound = "data/sound/se_enemy_longshot.wav";
constexpr const char* kKillSound = "data/sound/se_eneme_kill.wav";
constexpr const char* kGlowPicture = "data/texture/basic blur.png";
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kPi / 2;
constexpr float kDepth = 0.12f;
constexpr platform::Vec3 kEyeCentre{16, 16, 0};
constexpr platform::Vec3 kGlowCentre{64, 64, 0};
constexpr int kCellSide = 32;
constexpr float kEyeScale = 2;
constexpr float kGlowAtRest = 4;
constexpr platform::Color kGlowColor = platform::ColorArgb(160, 255, 255, 255);
constexpr float kStillSpeed = 1;
constexpr std::int32_t kFullFade = 255;
constexpr std::int32_t kBlinkCycle = 40;

float Speed(const box2d::Body& body) { return Length(body.GetVelocityPixels()); }

}  // namespace

// The shot power comes from the laser's own setting, so changing that setting changes the eye as
// well.
MedamasUbordinateEnemy::MedamasUbordinateEnemy(const DifficultyLevel& level,
                                               const ParameterFile& file)
    : EnemyBase(ScaledHitPoint("MedamasUbordinate.HitPoint", level, file)),
      shotPower_(ScaledAttackPower(Laser::AttackPower, level)) {}

HResult MedamasUbordinateEnemy::LoadResources() {
  if (Failed(picture_.Load(kPicture)) || Failed(shotSound_.Load(kShotSound)) ||
      Failed(killSound_.Load(kKillSound)) || Failed(glow_.Load(kGlowPicture))) {
    return E_FAIL;
  }
  return S_OK;
}

void MedamasUbordinateEnemy::ReleaseResources() {
  picture_.Release();
  shotSound_.Release();
  killSound_.Release();
  glow_.Release();
}

// Picks by chance the side to strafe to; nothing is rendered here. The value is in degrees and is
// converted where it is used.
void MedamasUbordinateEnemy::DrawSpin() {
  spin_ = RandomInt(2) == 1 ? -Tune::SpinRot : Tune::SpinRot.Get();
}

void MedamasUbordinateEnemy::Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets,
                                   EffectList& effects, ObjectManager& objects,
                                   const platform::Vec2& position) {
  enemyBullets_ = &enemyBullets;
  objects_ = &objects;
  effects_ = &effects;
  MakeRoundBody(world, position,
                {Tune::BodyRadius, Tune::BodyDensity, Tune::BodyFriction, Tune::BodyRestitution,
                 Tune::BodyAngularDamping, Tune::BodyLinearDamping});
  glowScale_ = kGlowAtRest;
  target_ = kNoTarget;
  // Zero means ready to fire: an eye that starts within attack range charges at once instead of
  // strafing.
  strafeCounter_ = 0;
  attackCounter_ = 0;
  roamCounter_ = 0;
  evaluationCounter_ = 0;
  fade_ = 0;
  blinkCounter_ = 0;
  DrawSpin();
  state_ = MedamasUbordinateEnemyState::Engage;
}

// When nothing is measured, the result keeps its default distance of 100000 and no candidate,
// which an eye without a target takes as nobody near, so it roams.
MedamasUbordinateEnemy::Measure MedamasUbordinateEnemy::MeasureTarget(const Players& players) {
  Measure measure;
  // The target is an index into the players, so it is dropped once the list has become too short
  // for it.
  if (target_ != kNoTarget && static_cast<std::size_t>(target_) >= players.size()) {
    target_ = kNoTarget;
  }
  const platform::Vec2 own = Position();
  if (players.empty()) {
    // Nobody to measure.
  } else if (target_ == kNoTarget && evaluationCounter_ % 3 == 0) {
    // The vector runs from the player to the eye, which is why the heading is later taken against
    // it.
    measure.vector = own - PositionOf(*players[0]);
    measure.distance = Length(measure.vector);
    const float distance1 =
        players.size() > 1 ? Length(own - PositionOf(*players[1])) : measure.distance;
    measure.candidate =
        static_cast<std::int16_t>(ChooseNearerPlayer(players, measure.distance, distance1));
    // A wounded eye locks on at whatever distance the player is; an unhurt one must first come
    // within the searching range.
    if (hitPoint_ < maxHitPoint_) target_ = measure.candidate;
  } else if (target_ != kNoTarget) {
    measure.vector = own - PositionOf(*players[static_cast<std::size_t>(target_)]);
    measure.distance = Length(measure.vector);
  }
  // Without a target the count runs from 0 to 100 and wraps, and the search above is made only on
  // multiples of 3.
  if (target_ == kNoTarget)
    evaluationCounter_ = evaluationCounter_ >= 100 ? 0 : evaluationCounter_ + 1;
  return measure;
}

void MedamasUbordinateEnemy::UpdateShoot() {
  state_ = MedamasUbordinateEnemyState::Shoot;
  glowScale_ -= 0.1f;
  ++attackCounter_;
  // One laser leaves on each call from here to the end of the stream: with a delay of 30 and a
  // shooting time of 40, counts 30 to 40 give 11 lasers.
  if (attackCounter_ >= Tune::AttackBeforeRigidity) {
    // Testing for one exact count plays the sound once per stream, on its second laser.
    if (attackCounter_ == Tune::AttackBeforeRigidity + 1) shotSound_.Play();
    enemyBullets_->Add(CreatePooled<EnemyLaserBullet>(shotPower_, 1.0f), Position(), Angle());
  }
  if (attackCounter_ >= Tune::ShotingTime) {
    DrawSpin();
    attackCounter_ = 0;
    state_ = MedamasUbordinateEnemyState::Engage;
    glowScale_ = kGlowAtRest;
    // A nonzero count sends the following calls to strafing instead of straight into another
    // stream.
    ++strafeCounter_;
  }
}

void MedamasUbordinateEnemy::UpdateStrafe() {
  // Back at zero, the next call within range shoots. With a limit of 20, a stream is followed by
  // 19 strafing calls and this one, which only resets.
  if (strafeCounter_ >= Laser::BulletShotCount) {
    strafeCounter_ = 0;
    return;
  }
  ++strafeCounter_;
  // A spin of 90 would add about 1.57 radians, a move square to the line of sight; smaller values
  // also carry the eye forward.
  const float angle = Angle() + spin_ * kPi / 180;
  const float speed = Tune::MedamaMoveSpeedColect;
  const platform::Vec2 at = Position();
  body_->ApplyImpulseByAngle(speed * 5, angle, at.x, at.y);
  if (Speed(*body_) > 2 * speed) body_->SetVelocityByAngle(2 * speed, angle);
}

void MedamasUbordinateEnemy::UpdateEngage(const Measure& measure) {
  const float speed = Tune::MedamaMoveSpeedColect;
  if (target_ == kNoTarget && measure.distance >= Tune::StartSearchingRange) {
    // Every 30th roaming call only picks a new heading; the 29 between move along it at half
    // speed.
    if (roamCounter_ % 30 == 0) {
      body_->SetAngle(RandomHeading());
    } else {
      body_->SetVelocityByAngle(speed * 0.5f, Angle());
    }
    ++roamCounter_;
    return;
  }
  // The heading is left alone during a stream, so the lasers keep the aim taken as the charge
  // began and a moving player can step out of them.
  if (state_ != MedamasUbordinateEnemyState::Shoot) body_->SetAngle(HeadingAgainst(measure.vector));
  if (measure.distance <= Tune::StartAttackRange) {
    // Speed is cleared on each call within range, so the eye stands while shooting, and strafing
    // gets its motion from its own impulse alone.
    body_->SetVelocityPixels(0, 0);
    if (strafeCounter_ == 0) {
      UpdateShoot();
    } else {
      UpdateStrafe();
    }
  } else {
    // Leaving the attack range breaks off a charge or stream: the glow, state and attack count all
    // go back, and the next charge starts from the beginning.
    glowScale_ = kGlowAtRest;
    const float heading = Angle();
    const platform::Vec2 at = Position();
    body_->ApplyImpulseByAngle(2 * speed, heading, at.x, at.y);
    if (Speed(*body_) > speed) body_->SetVelocityByAngle(speed, heading);
    state_ = MedamasUbordinateEnemyState::Engage;
    // Approaching uses up the strafing time too, so after a long approach the eye fires almost as
    // soon as it is in range.
    ++strafeCounter_;
    attackCounter_ = 0;
  }
  // A candidate is present only after a search without a target, so an eye that already has one
  // keeps it.
  if (measure.candidate != kNoTarget) target_ = measure.candidate;
}

bool MedamasUbordinateEnemy::UpdateDeath() {
  // The fade is zero only on the first call, which keeps the sound and the item drop to one each.
  if (fade_ == 0) {
    killSound_.Play();
    state_ = MedamasUbordinateEnemyState::Dying;
    body_->SetMass(0);
    ItemDrop(Tune::ItemDropProbability, *objects_, Position(), Angle());
  }
  if (fade_ >= kFullFade) return false;
  // The fade goes 10, 20 and so on to 250, then 255: 26 calls return true and the 27th returns
  // false.
  fade_ = std::min(fade_ + 10, kFullFade);
  return true;
}

bool MedamasUbordinateEnemy::Update(const Players& players) {
  if (state_ == MedamasUbordinateEnemyState::Engage ||
      state_ == MedamasUbordinateEnemyState::Shoot) {
    UpdateEngage(MeasureTarget(players));
    if (target_ != kNoTarget) ++evaluationCounter_;
  }
  // This comes after the engaging step, so an eye that has settled acts again only on the next
  // call.
  if (state_ == MedamasUbordinateEnemyState::KnockedBack && Speed(*body_) <= kStillSpeed)
    state_ = MedamasUbordinateEnemyState::Engage;
  if (state_ != MedamasUbordinateEnemyState::Dying)
    blinkCounter_ = blinkCounter_ >= kBlinkCycle ? 0 : blinkCounter_ + 1;
  if (hitPoint_ > 0) return true;
  return UpdateDeath();
}

void MedamasUbordinateEnemy::HitByExplosion(float impulseX, float impulseY, int damage) {
  hitPoint_ -= damage;
  ApplyBlast(impulseX, impulseY);
  // Clearing both counts lets the eye begin a new charge, not strafe, once it recovers within
  // range.
  strafeCounter_ = 0;
  attackCounter_ = 0;
  // A dying eye must stay so: the state is set only at the start of the fade, and without it the
  // eye would be drawn in full colour again.
  if (state_ != MedamasUbordinateEnemyState::Dying)
    state_ = MedamasUbordinateEnemyState::KnockedBack;
}

void MedamasUbordinateEnemy::Draw(platform::SpriteBatch& sprite,
                                  const platform::Matrix& view) const {
  // The counter runs from 0 to 40, so the first three cells last 10 counts and the last one 11.
  // Cell 2 covers rows 64 to 96 of the picture.
  const int cell = blinkCounter_ < 10 ? 0 : blinkCounter_ < 20 ? 1 : blinkCounter_ < 30 ? 2 : 3;
  const platform::Vec2 at = Position();
  const platform::Matrix placement = platform::MatrixRotationZ(Angle() + kQuarterTurn) *
                                     platform::MatrixTranslation(at.x, at.y, kDepth) * view;
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  if (state_ == MedamasUbordinateEnemyState::Shoot) DrawChargeGlow(sprite, placement);
  const platform::Color color =
      state_ == MedamasUbordinateEnemyState::Dying
          ? platform::ColorArgb(static_cast<std::uint8_t>(kFullFade - fade_), 100, 100, 100)
          : platform::kWhite;
  sprite.SetTransform(platform::MatrixScaling(kEyeScale, kEyeScale, 1) * placement);
  sprite.Draw(picture_.Get(),
              platform::Rect{0, cell * kCellSide, kCellSide, (cell + 1) * kCellSide}, kEyeCentre,
              {}, color);
  sprite.End();
}

void MedamasUbordinateEnemy::DrawChargeGlow(platform::SpriteBatch& sprite,
                                            const platform::Matrix& placement) const {
  // Scaling comes before the placement, so the shrinking glow stays centred on the eye.
  sprite.SetTransform(platform::MatrixScaling(glowScale_, glowScale_, 1) * placement);
  sprite.Draw(glow_.Get(), std::nullopt, kGlowCentre, {}, kGlowColor);
}

}  // namespace ostrel_game
