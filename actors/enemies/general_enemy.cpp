/*
 * Runs the ordinary enemy as a state machine that Update steps once per call. Outside Wander, a
 * fresh Measure of the players is taken first and handed to the approach and attack steps; the
 * lock in target_ is what lasts between calls. The states are tested in a fixed order, so Wander
 * can pass to Approach and Approach to Attack within one update. Hit points are tested last, and
 * the death step then takes over until the corpse has faded. Start has to come before Update,
 * since it makes the body and stores the managers that firing and dying use.
 */
#include "actors/enemies/general_enemy.h"

#include <algorithm>
#include <numbers>

#include "actors/characters/character_base.h"
#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/bullets/enemy_bullets.h"
#include "actors/enemies/enemy_aim.h"
#include "actors/enemies/enemy_random.h"
#include "actors/enemies/enemy_tunables.h"
#include "actors/enemies/item_drop.h"
#include "actors/enemies/pooled.h"
#include "app/batch.h"
#include "engine/random.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

namespace Tune = tunables::GeneralEnemy;
namespace Shot = tunables::EnemyNormalBullet;

constexpr const char* kPicture = "data/texture/zako.png";
constexpr const char* kShotSound = "data/sound/se_enemy_shot.wav";
constexpr const char* kKillSound = "data/sound/se_eneme_kill.wav";
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kDepth = 0.12f;
constexpr platform::Vec3 kCentre{16, 16, 0};
/// Closer than this to its aim point it attacks at once.
constexpr float kPointBlank = 100;
/// Pixels a second below which a staggered enemy finds its feet.
constexpr float kStillSpeed = 0.5f;
constexpr float kDeathSpin = 20;
constexpr float kDyingBlastSpin = 180;
/// Light enough that the corpse flies off at a touch.
constexpr float kCorpseMass = 0.000001f;
constexpr platform::ColorF kDeathGrey{0.627451f, 0.627451f, 0.627451f, 1};
constexpr std::int32_t kFullFade = 255;
// The warning is drawn with this alpha minus warningAlpha_, so a warningAlpha_ of 0 shows it at
// its strongest and 160 hides it.
constexpr std::int32_t kWarningAlpha = 160;
constexpr float kWarningPeak = 4;

float Speed(const box2d::Body& body) { return Length(body.GetVelocityPixels()); }

}  // namespace

// Shot power is scaled once here, so an enemy keeps the difficulty it was made with.
GeneralEnemy::GeneralEnemy(const DifficultyLevel& level, const ParameterFile& file)
    : EnemyBase(ScaledHitPoint("GeneralEnemy.HitPoint", level, file)),
      shotPower_(ScaledAttackPower(Shot::AttackPower, level)) {}

// Stops at the first failure; whatever loaded before it stays held until ReleaseResources. The
// death effect's picture belongs to the set because UpdateDeath spawns that effect.
HResult GeneralEnemy::LoadResources() {
  if (Failed(picture_.Load(kPicture)) || Failed(shotSound_.Load(kShotSound)) ||
      Failed(killSound_.Load(kKillSound)) || Failed(EnemyDeathEffect1::Picture.Load())) {
    return E_FAIL;
  }
  return S_OK;
}

void GeneralEnemy::ReleaseResources() {
  picture_.Release();
  shotSound_.Release();
  killSound_.Release();
  EnemyDeathEffect1::Picture.Release();
}

// Keeps pointers to the three managers, which must therefore outlive the enemy. Counters and state
// are set anew, but hit points stay as the constructor made them.
void GeneralEnemy::Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets,
                         EffectList& effects, ObjectManager& objects,
                         const platform::Vec2& position) {
  enemyBullets_ = &enemyBullets;
  objects_ = &objects;
  effects_ = &effects;
  MakeRoundBody(world, position,
                {Tune::ScaleContControl * Tune::BodyRadius, Tune::BodyDensity, Tune::BodyFriction,
                 Tune::BodyRestitution, Tune::BodyAngularDamping, Tune::BodyLinearDamping});
  warningScale_ = 1;
  // Starts at 1 because 0 is the signal in UpdateApproach to attack now.
  approachCounter_ = 1;
  evaluationCounter_ = 0;
  roamCounter_ = 0;
  fade_ = 0;
  warningAlpha_ = 0;
  target_ = kNoTarget;
  attackCounter_ = 0;
  DrawJitter();
  wanderCounter_ = 0;
  wanderWait_ = static_cast<std::int32_t>(RandomUnit::Next() * Tune::WaitTimeMax);
  state_ = GeneralEnemyState::Wander;
}

// Both parts take the same sign, so the offset points into one of two opposite quadrants. With a
// bound of 50 and draws of 0.5 and 0.25, y is 25 and x is 12, or both are negative.
void GeneralEnemy::DrawAimOffset() {
  const bool odd = RandomCoinIsOdd();
  const std::int32_t most = Tune::PosControllerRandamMax;
  const auto y = static_cast<float>(static_cast<std::int32_t>(RandomUnit::Next() * most));
  const auto x = static_cast<float>(static_cast<std::int32_t>(RandomUnit::Next() * most));
  aimOffset_ = odd ? platform::Vec2{-x, -y} : platform::Vec2{x, y};
}

// Gives -19 to 19, as the cast cuts toward zero. It shifts the delay before an attack and later
// the length of the corpse's pause.
void GeneralEnemy::DrawJitter() {
  const bool odd = RandomCoinIsOdd();
  jitter_ = static_cast<std::int32_t>(RandomUnit::Next() * (odd ? -20 : 20));
}

void GeneralEnemy::TurnRandomly() { body_->SetAngle(RandomHeading()); }

void GeneralEnemy::FaceAlong(const platform::Vec2& awayFromTarget) {
  body_->SetAngle(HeadingAgainst(awayFromTarget));
}

// Without a lock the players are sampled on every third count; in between, the default distance of
// 100000 comes back and makes UpdateApproach roam. With a lock, that one player is measured on
// each call.
GeneralEnemy::Measure GeneralEnemy::MeasureTarget(const Players& players) {
  Measure measure;
  // The player list may have become shorter since the lock was taken, so the index is checked
  // before it is used below.
  if (target_ != kNoTarget && static_cast<std::size_t>(target_) >= players.size()) {
    target_ = kNoTarget;
  }
  const platform::Vec2 own = Position();
  if (players.empty()) {
    // Nobody to measure.
  } else if (target_ == kNoTarget && evaluationCounter_ % 3 == 0) {
    measure.vector = own - PositionOf(*players[0]);
    measure.candidate = 0;
    // Drawn before either distance is taken, so that both players are compared with the same
    // offset.
    DrawAimOffset();
    measure.distance = Length(measure.vector + aimOffset_);
    if (players.size() > 1) {
      const float distance1 = Length(own - PositionOf(*players[1]) + aimOffset_);
      measure.candidate =
          static_cast<std::int16_t>(ChooseNearerPlayer(players, measure.distance, distance1));
    }
    // A wounded enemy locks on at any distance; an unhurt one waits until UpdateApproach finds the
    // player near enough.
    if (hitPoint_ < maxHitPoint_) target_ = measure.candidate;
  } else if (target_ != kNoTarget) {
    measure.vector = own - PositionOf(*players[static_cast<std::size_t>(target_)]);
    measure.distance = Length(measure.vector + aimOffset_);
  }
  if (target_ == kNoTarget)
    evaluationCounter_ = evaluationCounter_ >= 100 ? 0 : evaluationCounter_ + 1;
  return measure;
}

void GeneralEnemy::UpdateWander() {
  ++wanderCounter_;
  // The cast gives 0 to 59, so the enemy turns on about one update in 60.
  if (static_cast<std::int32_t>(RandomUnit::Next() * 60) % 60 == 1) TurnRandomly();
  body_->SetVelocityByAngle(Tune::MoveSpeedColect, Angle());
  if (wanderCounter_ > wanderWait_) {
    wanderCounter_ = 0;
    wanderWait_ = static_cast<std::int32_t>(RandomUnit::Next() * Tune::WaitTimeMax);
    if (static_cast<std::int32_t>(RandomUnit::Next() * 100) <= Tune::WaitModeProbability) {
      // Update tests Approach right after this, with a Measure still at its defaults, so an enemy
      // without a lock begins by roaming.
      state_ = GeneralEnemyState::Approach;
    }
  }
}

// approachCounter_ climbs from 1 while the aim point is in range, drops to 0 when the delay is
// over, and the next homing step attacks. With a jitter of 5 and a BulletShotCount of 20 it
// reaches 25, becomes 0, and the attack starts one update later.
void GeneralEnemy::UpdateApproach(const Measure& measure) {
  if (target_ == kNoTarget && measure.distance >= Tune::StartingDistanceHoming) {
    if (roamCounter_ % 30 == 0) {
      TurnRandomly();
      if (static_cast<std::int32_t>(RandomUnit::Next() * 100) <= Tune::WaitModeProbability) {
        state_ = GeneralEnemyState::Wander;
      }
    } else {
      body_->SetVelocityByAngle(Tune::MoveSpeedColect * 0.5f, Angle());
    }
    ++roamCounter_;
    return;
  }
  const float heading = HeadingAgainst(measure.vector + aimOffset_);
  body_->SetAngle(heading);
  // The test for 0 lets an attack that is due go ahead even if the player has moved out of range.
  // A blast during an attack leaves the counter at 0 too, so the enemy returns to that attack once
  // it homes in again.
  if (measure.distance <= Tune::StartingShot || approachCounter_ == 0) {
    if (approachCounter_ <= 0 || measure.distance < kPointBlank) {
      state_ = GeneralEnemyState::Attack;
      approachCounter_ = 0;
    } else if (approachCounter_ == jitter_ + Shot::BulletShotCount) {
      approachCounter_ = 0;
    } else {
      ++approachCounter_;
    }
  }
  if (approachCounter_ != 0) {
    const platform::Vec2 at = Position();
    // An impulse bends the present motion toward the heading instead of replacing it; the velocity
    // is overwritten only when it exceeds the cap.
    body_->ApplyImpulseByAngle(Tune::MoveSpeedColect * 2, heading, at.x, at.y);
    if (Speed(*body_) > Tune::MoveSpeedColect) {
      body_->SetVelocityByAngle(Tune::MoveSpeedColect, heading);
    }
  }
  if (measure.candidate != kNoTarget) target_ = measure.candidate;
}

void GeneralEnemy::Fire() {
  shotSound_.Play();
  // Hides the warning for the rest of the attack: alpha 160 draws nothing, and the at most eight
  // growth steps left take the scale to 3.2, short of the peak that would show it again.
  warningScale_ = 0;
  warningAlpha_ = kWarningAlpha;
  const float heading = Angle();
  const platform::Vec2 at = Position();
  // Two shots stray by up to 0.2 radians, one to either side, and the third goes straight ahead.
  const float spreads[] = {static_cast<float>(heading + RandomUnit::Next() * 0.2),
                           static_cast<float>(heading - RandomUnit::Next() * 0.2), heading};
  for (const float angle : spreads) {
    enemyBullets_->Add(
        CreatePooled<EnemyNormalBullet>(shotPower_, Shot::MoveSpeed.Get(), Shot::SurvivalCountMax),
        at, angle);
  }
  // Dropping the lock lets the next measurement choose among the players again, with a new offset
  // and delay.
  target_ = kNoTarget;
  DrawAimOffset();
  DrawJitter();
}

void GeneralEnemy::UpdateAttack(const Players& players, const Measure& measure) {
  if (target_ != kNoTarget && static_cast<std::size_t>(target_) < players.size()) {
    // Uses the vector without the aim offset, so the shots go at the player and not at the point
    // it walked toward.
    FaceAlong(measure.vector);
  }
  const std::int32_t c = attackCounter_;
  const std::int32_t before = Tune::BeforeAttackRigidity;
  const std::int32_t after = Tune::AfterAttackRigidity;
  body_->SetVelocityPixels(0, 0);
  // The window holds nine counts in a row, so exactly one is a multiple of 9 and the enemy fires
  // once. With a rigidity of 30 it spans 31 to 39 and the shot comes at 36.
  if (c > before && c < before + 10 && c % 9 == 0) {
    Fire();
  } else if (c < before + after + 10) {
    // From 1, eight steps of 0.4 bring the scale to 4.2, past the peak; the next update sets it
    // back to 1 at full strength, which makes the pulse.
    if (warningScale_ < kWarningPeak) {
      if (c < before + 10) warningScale_ += 0.4f;
      warningAlpha_ = std::min(warningAlpha_ + 2, kWarningAlpha);
    } else {
      warningScale_ = 1;
      warningAlpha_ = 0;
    }
  }
  if (c >= before + after + 10) {
    if (static_cast<std::int32_t>(RandomUnit::Next() * 100) <= Tune::WaitModeProbability) {
      state_ = GeneralEnemyState::Wander;
      TurnRandomly();
    } else {
      state_ = GeneralEnemyState::Approach;
    }
    // Takes the counter from 0 back to 1, so the next approach has to wait out its delay again.
    ++approachCounter_;
    warningScale_ = 1;
    attackCounter_ = 1;
    warningAlpha_ = 0;
  } else {
    ++attackCounter_;
  }
}

bool GeneralEnemy::UpdateDeath() {
  // A fade_ of 0 means death has not begun, so the sound, item and effect happen once; setting it
  // to 1 closes this branch.
  if (fade_ == 0) {
    fade_ = 1;
    killSound_.Play();
    const platform::Vec2 at = Position();
    ItemDrop(Tune::ItemDropProbability, *objects_, at, Angle());
    state_ = GeneralEnemyState::Dying;
    body_->SetAngularVelocity(kDeathSpin);
    body_->SetMass(kCorpseMass);
    AddPooledEffect<EnemyDeathEffect1>(*effects_, at.x, at.y, kDeathGrey);
  }
  if (fade_ >= kFullFade) return false;
  // jitter_ now serves as the pause counter. From its range of -19 to 19 it needs 70 to 32 updates
  // to pass 50, so enemies killed together fade at different times.
  if (jitter_ <= 50) {
    ++jitter_;
  } else {
    fade_ = std::min(fade_ + 30, kFullFade);
  }
  return true;
}

bool GeneralEnemy::Update(const Players& players) {
  Measure measure;
  if (state_ == GeneralEnemyState::Wander) {
    UpdateWander();
  } else {
    measure = MeasureTarget(players);
  }
  if (state_ == GeneralEnemyState::Approach) UpdateApproach(measure);
  if (state_ == GeneralEnemyState::Attack) UpdateAttack(players, measure);
  // Comes after the Approach test, so the enemy moves again from the next update on.
  if (state_ == GeneralEnemyState::KnockedBack && Speed(*body_) <= kStillSpeed)
    state_ = GeneralEnemyState::Approach;
  if (hitPoint_ > 0) return true;
  return UpdateDeath();
}

void GeneralEnemy::HitByExplosion(float impulseX, float impulseY, int damage) {
  hitPoint_ -= damage;
  ApplyBlast(impulseX, impulseY);
  if (body_) {
    body_->SetAngularVelocity(state_ == GeneralEnemyState::Dying ? kDyingBlastSpin : kDeathSpin);
  }
  // A corpse must stay in Dying, or a later blast would send it back through the stagger to
  // Approach.
  if (state_ != GeneralEnemyState::Dying) state_ = GeneralEnemyState::KnockedBack;
}

// Scales and turns about the picture's centre before moving into place. fade_ stays within 0 to
// 255, so the corpse's alpha fits its byte.
void GeneralEnemy::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  const platform::Vec2 at = Position();
  const platform::Matrix rotation = platform::MatrixRotationZ(Angle() + kQuarterTurn);
  const platform::Matrix placement = platform::MatrixTranslation(at.x, at.y, kDepth) * view;
  const float scale = Tune::ScaleContControl;
  const platform::Color color =
      state_ == GeneralEnemyState::Dying
          ? platform::ColorArgb(static_cast<std::uint8_t>(kFullFade - fade_), 100, 100, 100)
          : platform::kWhite;
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform(platform::MatrixScaling(scale, scale, 1) * rotation * placement);
  sprite.Draw(picture_.Get(), std::nullopt, kCentre, {}, color);
  if (state_ == GeneralEnemyState::Attack) DrawAttackWarning(sprite, rotation, placement);
  sprite.End();
}

void GeneralEnemy::DrawAttackWarning(platform::SpriteBatch& sprite,
                                     const platform::Matrix& rotation,
                                     const platform::Matrix& placement) const {
  sprite.SetTransform(platform::MatrixScaling(warningScale_, warningScale_, 1) * rotation *
                      placement);
  const auto alpha = static_cast<std::uint8_t>(std::clamp(kWarningAlpha - warningAlpha_, 0, 255));
  sprite.Draw(picture_.Get(), std::nullopt, kCentre, {}, platform::ColorArgb(alpha, 255, 255, 255));
  sprite.SetTransform(platform::Matrix{});
}

}  // namespace ostrel_game
