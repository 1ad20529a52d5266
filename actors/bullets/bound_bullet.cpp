/*
 * Flies a bullet that rebounds off walls and ends on the first victim it strikes or when its
 * frames run out. A wall contact only plays the rebound sound. The begin-contact handlers for
 * characters, enemies and spawners leave sparks, while the post-solve handlers go through `Hit`,
 * where `Strike` picks the one victim and `dead_` is raised. The next `UpdateBullet` reads that
 * flag and has the manager drop the bullet.
 */
#include "actors/bullets/bound_bullet.h"

#include "actors/bullets/bullet_tunables.h"
#include "actors/bullets/plain_bullet_parts.h"

namespace ostrel_game {
namespace {

constexpr const char* kReboundSound = "data/sound/se_rebound.wav";

}  // namespace

// `BulletBase` is a virtual base, so the attack power has to be passed here: the 0 that
// `CharacterBullet` gives it is ignored.
BoundBullet::BoundBullet(const BulletParameters& parameters, std::weak_ptr<box2d::Body> shooter)
    : BulletBase(parameters.attackPower),
      CharacterBullet(std::move(shooter)),
      speed_(parameters.speed),
      aliveFrames_(parameters.aliveFrames) {}

HResult BoundBullet::LoadResources() {
  if (Failed(hitSound_.Load(kBulletHitSound)) || Failed(reboundSound_.Load(kReboundSound)) ||
      Failed(picture_.Load(kBulletPicture))) {
    return E_FAIL;
  }
  return S_OK;
}

void BoundBullet::ReleaseResources() {
  hitSound_.Release();
  reboundSound_.Release();
  picture_.Release();
}

void BoundBullet::CreateBody(const platform::Vec2& position, float angle,
                             box2d::Box2DManager& world) {
  body_ = CreatePlainBulletBody(*this, position, angle, world,
                                {.density = tunables::BoundBullet::Density,
                                 .friction = 1,
                                 .restitution = 1,
                                 .filter = box2d::CollisionCategory::CharacterBullet},
                                kFreeSpinDamping, speed_);
  dead_ = false;
}

bool BoundBullet::UpdateBullet() {
  ++age_;
  // The age is counted before this test, so with `aliveFrames_` at 3 the updates at ages 1 and 2
  // keep the bullet and the third ends it.
  return age_ < aliveFrames_ && !dead_;
}

void BoundBullet::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  DrawBulletGlow(sprite, picture_, age_, kBoundBulletScale, Position(), FlightAngle(),
                 platform::kWhite, view);
}

void BoundBullet::Hit(const box2d::ObjectOnBox2D& victim) {
  if (!Strike(victim)) return;
  // Only a flag: this runs while the solver reports contacts, and the body has to last until the
  // bullet's next update, after the step.
  dead_ = true;
  hitSound_.Play();
}

void BoundBullet::BeginContactWithEnemySpawnObject(EnemySpawnObject&,
                                                   const box2d::ContactInfo& info) {
  // Not gated by `Strike`: touching a second object leaves a spark even when that object takes no
  // damage.
  AddSpark(*effects_, info, kBlueSpark);
}
void BoundBullet::BeginContactWithCharacter(CharacterBase&, const box2d::ContactInfo& info) {
  AddSpark(*effects_, info, kRedSpark);
}
void BoundBullet::BeginContactWithEnemy(EnemyBase&, const box2d::ContactInfo& info) {
  AddSpark(*effects_, info, kBlueSpark);
}
void BoundBullet::PostSolveWithEnemySpawnObject(EnemySpawnObject& spawner,
                                                const box2d::ContactInfo&) {
  Hit(AsContactObject(spawner));
}
void BoundBullet::BeginContactWithMapchipInvisibleWall(MapchipInvisibleWall&,
                                                       const box2d::ContactInfo&) {
  // Once a bounce: the solver reports a wall contact again in every step it lasts, and the
  // continuous solver often splits one bounce over two steps.
  reboundSound_.Play();
}
void BoundBullet::PostSolveWithCharacter(CharacterBase& character, const box2d::ContactInfo&) {
  Hit(AsContactObject(character));
}
void BoundBullet::PostSolveWithEnemy(EnemyBase& enemy, const box2d::ContactInfo&) {
  Hit(AsContactObject(enemy));
}

}  // namespace ostrel_game
