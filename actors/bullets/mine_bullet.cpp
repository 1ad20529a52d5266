/*
 * Lays a static disc that waits for a contact and then explodes. The post-solve handlers only
 * raise `triggered_`, because a blast must not start inside the physics step. The next
 * `UpdateBullet` sets off the blast at the body's position and reports the mine over.
 */
#include "actors/bullets/mine_bullet.h"

#include "actors/bullets/explosive_parts.h"

namespace ostrel_game {
namespace {

constexpr const char* kPicture = "data/texture/bullet_mine1.png";
constexpr platform::Vec3 kPivot{32, 32, 0};

}  // namespace

// The 0 is the damage of the contact itself; `attackPower` goes to the blast.
MineBullet::MineBullet(const MineParameters& parameters, std::weak_ptr<box2d::Body> shooter)
    : BulletBase(0),
      ExplosibleBullet({parameters.attackPower, parameters.explosionRange,
                        parameters.explosionPower, parameters.effectScale}),
      CharacterBullet(std::move(shooter)),
      ignitionRange_(parameters.ignitionRange) {}

HResult MineBullet::LoadResources() {
  if (Failed(picture_.Load(kPicture)) || Failed(explosionSound_.Load(kExplosionSound))) {
    return E_FAIL;
  }
  return S_OK;
}

void MineBullet::ReleaseResources() {
  picture_.Release();
  explosionSound_.Release();
}

void MineBullet::CreateBody(const platform::Vec2& position, float angle,
                            box2d::Box2DManager& world) {
  world_ = &world;
  // Solid, not a sensor: Box2D sends no post-solve reports for sensors, so the mine would never be
  // triggered.
  body_ = world.CreateStaticCircleBody(*this, position.x, position.y, angle, ignitionRange_,
                                       {.filter = box2d::CollisionCategory::CharacterBullet},
                                       /*sensor=*/false);
}

bool MineBullet::UpdateBullet() {
  const box2d::Body* body = body_ && body_->Exists() ? body_.get() : nullptr;
  // Without a body there is no place for a blast, so the mine ends silently, even if triggered.
  if (!body) return false;
  if (!triggered_) return true;
  BlowUp(*body, explosionSound_);
  return false;
}

void MineBullet::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  DrawShell(sprite, picture_, kPivot,
            ShellMatrix(Position(), body_->GetVelocityPixels(), kMineDepth) * view);
}

void MineBullet::PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) {
  triggered_ = true;
}
void MineBullet::PostSolveWithEnemy(EnemyBase&, const box2d::ContactInfo&) { triggered_ = true; }

}  // namespace ostrel_game
