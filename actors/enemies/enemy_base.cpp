/*
 * Gives the concrete enemies their common ground: values scaled by difficulty, a round body, and
 * one way of being hurt. Bullets, blasts and character attacks all end in TakeDamage, which only
 * lowers a counter. Nothing dies here; the concrete Update has to look at the hit points on its
 * next tick. Before a body exists, position and angle read as zero and a blast has no push.
 */
#include "actors/enemies/enemy_base.h"

#include <numbers>

#include "actors/bullets/bullet_base.h"
#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/difficulty_scaling.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

constexpr platform::ColorF kWhiteSpark{1, 1, 1, 1};
/// Angle 0 is to the right; the enemies start facing up the screen.
constexpr float kFacingUp = -std::numbers::pi_v<float> / 2;

}  // namespace

std::int32_t EnemyBase::ScaledHitPoint(const char* key, const DifficultyLevel& level,
                                       const ParameterFile& file) {
  return ScaleByDifficulty(file.GetInt(key), level.enemyHitpointMagni);
}

std::int32_t EnemyBase::ScaledAttackPower(std::int32_t power, const DifficultyLevel& level) {
  return ScaleByDifficulty(power, level.enemyAttackPowerMagni);
}

void EnemyBase::MakeRoundBody(box2d::Box2DManager& world, const platform::Vec2& position,
                              const RoundBodyTuning& tuning) {
  body_ = world.CreateDynamicCircleBody(*this, position.x, position.y, kFacingUp, tuning.radius,
                                        {.density = tuning.density,
                                         .friction = tuning.friction,
                                         .restitution = tuning.restitution,
                                         .filter = box2d::CollisionCategory::Enemy});
  // Only the linear value is converted to metres; the angular one goes in as tuned.
  body_->SetDamping(tuning.angularDamping, LinearDampingInMetres(tuning.linearDamping));
}

platform::Vec2 EnemyBase::Position() const {
  return body_ ? body_->GetPositionPixels() : platform::Vec2{};
}

float EnemyBase::Angle() const { return body_ ? body_->GetAngle() : 0; }

void EnemyBase::TakeDamage(std::int32_t amount) {
  // Damage is not split between the two counters. With a shield of 10 and 100 hit points, a hit of
  // 30 leaves -20 and 100; the next hit of 30 finds the shield used up and leaves 70 hit points.
  if (shield_ > 0) {
    shield_ -= amount;
  } else {
    hitPoint_ -= amount;
  }
}

void EnemyBase::ApplyBlast(float impulseX, float impulseY) {
  if (body_) body_->ApplyImpulseAtOrigin(impulseX, impulseY);
}

void EnemyBase::PostSolveWithBullet(BulletBase& bullet, const box2d::ContactInfo&) {
  TakeDamage(bullet.AttackPower());
}

void EnemyBase::HitByExplosion(float impulseX, float impulseY, int damage) {
  TakeDamage(damage);
  ApplyBlast(impulseX, impulseY);
}

void EnemyBase::HitByCharacterAttack(int damage) {
  // The pointer is null until a derived class sets it; a hit before that still does its damage,
  // without a spark.
  if (effects_) {
    const platform::Vec2 at = Position();
    effects_->Add(std::make_shared<BulletHitEffect1>(at.x, at.y, kWhiteSpark));
  }
  TakeDamage(damage);
}

}  // namespace ostrel_game
