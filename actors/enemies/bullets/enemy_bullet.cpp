/*
 * Gives an enemy bullet its physics body, its reaction to contacts and its drawing. `Start` has to
 * come first: it stores the effect list that a hit needs and builds the body from the shape the
 * derived class reports. The contact handlers only set the dead flag, and the derived class's
 * `Update` turns that into the end of the bullet.
 */
#include "actors/enemies/bullets/enemy_bullet.h"

#include <cmath>

#include "actors/effects/burst_effects.h"
#include "actors/enemies/pooled.h"
#include "app/batch.h"

namespace ostrel_game {
namespace {

constexpr float kDepth = 0.07f;
constexpr float kFriction = 0.01f;
/// Whatever spin a glancing contact gives a bullet dies away at once.
constexpr float kAngularDamping = 100;
constexpr platform::ColorF kRedSpark{230.0f / 255, 50.0f / 255, 50.0f / 255, 1};

}  // namespace

void EnemyBullet::Start(const platform::Vec2& position, float angle, box2d::Box2DManager& world,
                        EffectList& effects) {
  effects_ = &effects;
  const Shape shape = BodyShape();
  const box2d::FixtureTemplate fixture{.density = shape.density,
                                       .friction = kFriction,
                                       .restitution = 0,
                                       .filter = box2d::CollisionCategory::EnemyBullet,
                                       .group = 0};
  body_ = shape.circle ? world.CreateDynamicCircleBody(*this, position.x, position.y, angle,
                                                       shape.size, fixture)
                       : world.CreateDynamicBoxBody(*this, position.x, position.y, angle,
                                                    shape.size, shape.size, fixture);
  // Box2D then checks the body's whole path against moving bodies too, so a small, fast bullet
  // does not jump through a character between two steps.
  body_->SetBullet(true);
  // The second value is the linear damping: at 0 the launch speed does not decay in flight.
  body_->SetDamping(kAngularDamping, 0);
  body_->SetVelocityByAngle(speed_, angle);
  dead_ = false;
  // Comes last, so that the derived class finds the body made and moving.
  OnStart(angle);
}

void EnemyBullet::PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&,
                                                    const box2d::ContactInfo&) {
  // Only marks the bullet, because Box2D reports contacts during its world step, when bodies may
  // not be destroyed.
  dead_ = true;
}

void EnemyBullet::PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) {
  HitSound().Play();
  const platform::Vec2 at = Position();
  AddPooledEffect<BulletHitEffect1>(*effects_, at.x, at.y, kRedSpark);
  dead_ = true;
}

platform::Vec2 EnemyBullet::Position() const {
  return body_ ? body_->GetPositionPixels() : platform::Vec2{};
}

float EnemyBullet::FlightAngle() const {
  // Without a body the velocity is zero, and `atan2(0, 0)` gives 0, so the bullet points right.
  const platform::Vec2 velocity = body_ ? body_->GetVelocityPixels() : platform::Vec2{};
  return std::atan2(velocity.y, velocity.x);
}

void EnemyBullet::DrawGlow(platform::SpriteBatch& sprite, const TextureHandle& picture,
                           const platform::Rect& cell, const platform::Vec3& centre, float scale,
                           float rotation, platform::Color color,
                           const platform::Matrix& view) const {
  const platform::Vec2 at = Position();
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Device().SetBlend(platform::kShadedLightBlend);
  sprite.SetTransform(platform::MatrixScaling(scale, scale, 1) *
                      platform::MatrixRotationZ(rotation) *
                      platform::MatrixTranslation(at.x, at.y, kDepth) * view);
  // `centre` is in the cell's own pixels: this point lands on the body, and the picture turns
  // about it.
  sprite.Draw(picture.Get(), cell, centre, {}, color);
  sprite.End();
}

}  // namespace ostrel_game
