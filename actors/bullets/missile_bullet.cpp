#include "actors/bullets/missile_bullet.h"

#include <cmath>
#include <optional>

#include "actors/bullets/bullet_tunables.h"
#include "actors/bullets/explosive_parts.h"
#include "actors/effects/effect_list.h"
#include "actors/effects/sheet_effects.h"
#include "actors/effects/smoke_effects.h"
#include "actors/enemies/enemy_base.h"

namespace ostrel_game {
namespace {

constexpr const char* kPicture = "data/texture/bullet_missile1.png";
/// A thin box along its flight, broad across it, so that it goes off near what it passes.
constexpr float kLength = 6;
constexpr float kBreadth = 44;
constexpr platform::Vec3 kPivot{24, 8, 0};
/// Where the smoke leaves it: its tail.
constexpr platform::Vec3 kTail{-24, 0, 0};

/// Where a target is, in pixels; nothing while it has no body.
std::optional<platform::Vec2> PositionOf(const EnemyBase& target) {
  const std::shared_ptr<box2d::Body>& body = target.GetBody();
  if (!body || !body->Exists()) return std::nullopt;
  return body->GetPositionPixels();
}

}  // namespace

MissileBullet1::MissileBullet1(const MissileParameters& parameters,
                               std::weak_ptr<box2d::Body> shooter, std::weak_ptr<EnemyBase> target)
    : BulletBase(0),
      ExplosibleBullet({parameters.attackPower, parameters.explosionRange,
                        parameters.explosionPower, parameters.effectScale}),
      CharacterBullet(std::move(shooter)),
      speed_(parameters.speed),
      aliveFrames_(parameters.aliveFrames),
      rotSpeed_(parameters.rotSpeed),
      straightTime_(parameters.straightTime),
      target_(std::move(target)) {}

HResult MissileBullet1::LoadResources() {
  // The fireball may be loaded already, by the rocket; that counts as success.
  if (Failed(picture_.Load(kPicture)) || Failed(explosionSound_.Load(kExplosionSound)) ||
      Failed(Smoke1::Picture.Load()) || Failed(Explosion2::Picture.Load())) {
    return E_FAIL;
  }
  return S_OK;
}

void MissileBullet1::ReleaseResources() {
  picture_.Release();
  explosionSound_.Release();
  Smoke1::Picture.Release();
  Explosion2::Picture.Release();
}

void MissileBullet1::CreateBody(const platform::Vec2& position, float angle,
                                box2d::Box2DManager& world) {
  world_ = &world;
  body_ = CreateShellBody(*this, position, angle, kLength, kBreadth,
                          tunables::MissileBullet1::Density, world, speed_);
  UpdateDrawMatrix();
}

bool MissileBullet1::UpdateBullet() {
  ++age_;
  const box2d::Body* body = body_ && body_->Exists() ? body_.get() : nullptr;
  // Its life is looked at first: a missile that strikes something as it runs out just vanishes.
  if (age_ >= aliveFrames_ || !body) return false;
  if (state_ == State::Exploding) {
    BlowUp(*body, explosionSound_);
    return false;
  }
  if (age_ > straightTime_) {
    if (const std::shared_ptr<EnemyBase> target = target_.lock()) {
      if (const auto position = PositionOf(*target)) TurnToward(*position);
    }
  }
  // Whatever pushed it, it flies on where it points, at its own speed.
  body_->SetVelocityByAngle(speed_, body_->GetAngle());
  UpdateDrawMatrix();
  const platform::Vec3 tail = platform::TransformPoint(kTail, drawMatrix_);
  effects_->Add(Smoke1::CreateShared(tail.x, tail.y));
  return true;
}

void MissileBullet1::TurnToward(const platform::Vec2& target) {
  const platform::Vec2 heading = platform::Vec2Normalize(body_->GetVelocityPixels());
  const platform::Vec2 position = body_->GetPositionPixels();
  const platform::Vec2 toTarget =
      platform::Vec2Normalize({target.x - position.x, target.y - position.y});
  const float targetAngle = std::atan2(toTarget.y, toTarget.x);
  // Which side of the heading the target is on; 0 when dead ahead or dead behind.
  const float side = heading.x * toTarget.y - heading.y * toTarget.x;
  if (side == 0) return;
  const float turn = side > 0 ? rotSpeed_ : -rotSpeed_;
  float angle = body_->GetAngle() + turn;
  // A turn that would swing past the target's direction takes that direction instead.
  const float after = std::cos(angle) * toTarget.y - std::sin(angle) * toTarget.x;
  if (side > 0 ? after < 0 : after > 0) angle = targetAngle;
  body_->SetAngle(angle);
}

void MissileBullet1::UpdateDrawMatrix() {
  drawMatrix_ = ShellMatrix(Position(), body_->GetVelocityPixels(), kShellDepth);
}

void MissileBullet1::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  DrawShell(sprite, picture_, kPivot, drawMatrix_ * view);
}

void MissileBullet1::PostSolveWithEnemySpawnObject(EnemySpawnObject&, const box2d::ContactInfo&) {
  state_ = State::Exploding;
}
void MissileBullet1::PostSolveWithPlayerTurret(PlayerTurret&, const box2d::ContactInfo&) {
  state_ = State::Exploding;
}
void MissileBullet1::PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&,
                                                       const box2d::ContactInfo&) {
  state_ = State::Exploding;
}
void MissileBullet1::PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) {
  state_ = State::Exploding;
}
void MissileBullet1::PostSolveWithEnemy(EnemyBase&, const box2d::ContactInfo&) {
  state_ = State::Exploding;
}

}  // namespace ostrel_game
