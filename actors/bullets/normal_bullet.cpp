/*
 * Runs a shooter's glowing round from its launch until its frames run out or something solid ends
 * it. Begin-contact handlers leave the spark; post-solve handlers decide the end, and those for
 * characters, enemies and enemy spawners go through `Hit`, where `Strike` has the last word. They
 * only set `dead_`, which the next `UpdateBullet` turns into a false return. Sound and pictures
 * are static and serve all rounds together, so they are loaded and released apart from any single
 * round.
 */
#include "actors/bullets/normal_bullet.h"

#include "actors/bullets/bullet_tunables.h"
#include "actors/bullets/plain_bullet_parts.h"
#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {

NormalBullet::NormalBullet(const BulletParameters& parameters, platform::Color color,
                           std::weak_ptr<box2d::Body> shooter)
    : BulletBase(parameters.attackPower),
      CharacterBullet(std::move(shooter)),
      speed_(parameters.speed),
      aliveFrames_(parameters.aliveFrames),
      color_(color) {}

HResult NormalBullet::LoadResources() {
  // The chain stops at the first failure, so what follows it stays unloaded, while what came
  // before stays loaded until `ReleaseResources`.
  if (Failed(hitSound_.Load(kBulletHitSound)) || Failed(picture_.Load(kBulletPicture)) ||
      Failed(BulletHitEffect1::Picture.Load())) {
    return E_FAIL;
  }
  return S_OK;
}

void NormalBullet::ReleaseResources() {
  hitSound_.Release();
  picture_.Release();
  BulletHitEffect1::Picture.Release();
}

void NormalBullet::CreateBody(const platform::Vec2& position, float angle,
                              box2d::Box2DManager& world) {
  body_ = CreatePlainBulletBody(*this, position, angle, world,
                                {.density = tunables::NormalBullet::Density,
                                 .friction = 1,
                                 .restitution = 0,
                                 .filter = box2d::CollisionCategory::CharacterBullet},
                                kSpinlessDamping, speed_);
}

bool NormalBullet::UpdateBullet() {
  // Age rises before the test: with `aliveFrames_` at 3 the calls return true, true, false, and 0
  // or 1 ends the round at its first update.
  ++age_;
  return age_ < aliveFrames_ && !dead_;
}

void NormalBullet::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  DrawBulletGlow(sprite, picture_, age_, kNormalBulletScale, Position(), FlightAngle(), color_,
                 view);
}

void NormalBullet::Hit(const box2d::ObjectOnBox2D& victim) {
  // When `Strike` refuses the victim, the round stays alive and silent, though its spark may
  // already have been added at begin contact.
  if (!Strike(victim)) return;
  dead_ = true;
  hitSound_.Play();
}

void NormalBullet::BeginContactWithEnemySpawnObject(EnemySpawnObject&,
                                                    const box2d::ContactInfo& info) {
  AddSpark(*effects_, info, kBlueSpark);
}
void NormalBullet::BeginContactWithCharacter(CharacterBase&, const box2d::ContactInfo& info) {
  AddSpark(*effects_, info, kRedSpark);
}
void NormalBullet::BeginContactWithEnemy(EnemyBase&, const box2d::ContactInfo& info) {
  AddSpark(*effects_, info, kBlueSpark);
}
void NormalBullet::PostSolveWithEnemySpawnObject(EnemySpawnObject& spawner,
                                                 const box2d::ContactInfo&) {
  Hit(AsContactObject(spawner));
}
// The turret and the walls skip `Strike` and the hit sound; the round just ends.
void NormalBullet::PostSolveWithPlayerTurret(PlayerTurret&, const box2d::ContactInfo&) {
  dead_ = true;
}
void NormalBullet::PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&,
                                                     const box2d::ContactInfo&) {
  dead_ = true;
}
void NormalBullet::PostSolveWithCharacter(CharacterBase& character, const box2d::ContactInfo&) {
  Hit(AsContactObject(character));
}
void NormalBullet::PostSolveWithEnemy(EnemyBase& enemy, const box2d::ContactInfo&) {
  Hit(AsContactObject(enemy));
}

}  // namespace ostrel_game
