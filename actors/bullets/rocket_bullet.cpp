/*
 * Flies a shell whose damage lies wholly in its blast. The post-solve handlers do no more than set
 * `explode_`; the next `UpdateBullet` sees it, calls `BlowUp` and returns false to end the rocket.
 * Running out of frames or losing the body ends it too, but without the blast.
 */
#include "actors/bullets/rocket_bullet.h"

#include "actors/bullets/bullet_tunables.h"
#include "actors/bullets/explosive_parts.h"
#include "actors/effects/sheet_effects.h"

namespace ostrel_game {
namespace {

constexpr const char* kPicture = "data/texture/bullet_rocket.png";
constexpr float kSide = 30;
constexpr platform::Vec3 kPivot{24, 8, 0};

}  // namespace

// The direct power given to `BulletBase` is 0; the attack power goes into the explosion settings
// instead, so that the blast carries the damage.
RocketBullet::RocketBullet(const RocketParameters& parameters, std::weak_ptr<box2d::Body> shooter)
    : BulletBase(0),
      ExplosibleBullet({parameters.attackPower, parameters.explosionRange,
                        parameters.explosionPower, parameters.effectScale}),
      CharacterBullet(std::move(shooter)),
      speed_(parameters.speed),
      aliveFrames_(parameters.aliveFrames) {}

HResult RocketBullet::LoadResources() {
  if (Failed(picture_.Load(kPicture)) || Failed(explosionSound_.Load(kExplosionSound)) ||
      Failed(Explosion2::Picture.Load())) {
    return E_FAIL;
  }
  return S_OK;
}

void RocketBullet::ReleaseResources() {
  picture_.Release();
  explosionSound_.Release();
  Explosion2::Picture.Release();
}

void RocketBullet::CreateBody(const platform::Vec2& position, float angle,
                              box2d::Box2DManager& world) {
  world_ = &world;
  body_ = CreateShellBody(*this, position, angle, kSide, kSide, tunables::RocketBullet::Density,
                          world, speed_);
}

bool RocketBullet::UpdateBullet() {
  ++age_;
  // A body that was never made and one that no longer exists are treated alike: the pointer
  // becomes null and the rocket ends quietly.
  const box2d::Body* body = body_ && body_->Exists() ? body_.get() : nullptr;
  // Its life is looked at first: a rocket that strikes something as it runs out just vanishes.
  if (age_ >= aliveFrames_ || !body) return false;
  if (!explode_) return true;
  // The blast waits for the update because Box2D locks its world during contact callbacks, where
  // bodies can be neither made nor destroyed. Several contacts in one step still give one blast,
  // since they all set the same flag.
  BlowUp(*body, explosionSound_);
  return false;
}

void RocketBullet::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  // The shell points along its velocity, not its body angle. The body is used here without a test,
  // so `CreateBody` must have run.
  DrawShell(sprite, picture_, kPivot,
            ShellMatrix(Position(), body_->GetVelocityPixels(), kShellDepth) * view);
}

void RocketBullet::PostSolveWithEnemySpawnObject(EnemySpawnObject&, const box2d::ContactInfo&) {
  explode_ = true;
}
void RocketBullet::PostSolveWithPlayerTurret(PlayerTurret&, const box2d::ContactInfo&) {
  explode_ = true;
}
void RocketBullet::PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&,
                                                     const box2d::ContactInfo&) {
  explode_ = true;
}
void RocketBullet::PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) {
  explode_ = true;
}
void RocketBullet::PostSolveWithEnemy(EnemyBase&, const box2d::ContactInfo&) { explode_ = true; }

}  // namespace ostrel_game
