#include "actors/bullets/explosible_bullet.h"

#include <algorithm>

#include "actors/effects/effect_list.h"
#include "actors/effects/sheet_effects.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {

class ExplosibleBullet::ExplosionQueryCallBack final : public b2QueryCallback {
 public:
  ExplosionQueryCallBack(ExplosibleBullet& exploder, const b2Vec2& centre) : exploder_(exploder) {
    // A negative range from a damaged tuning file would make a box the library cannot search.
    circle_.m_radius = box2d::ToMetres(std::max(exploder.parameters_.range, 0.0f));
    circle_.m_p = centre;
    transform_.SetIdentity();
  }

  b2AABB Bounds() const {
    b2AABB bounds;
    circle_.ComputeAABB(&bounds, transform_, 0);
    return bounds;
  }

  bool ReportFixture(b2Fixture* fixture) override {
    box2d::ObjectOnBox2D& owner = box2d::OwnerOf(*fixture);
    if (&owner == static_cast<box2d::ObjectOnBox2D*>(static_cast<BulletBase*>(&exploder_))) {
      return true;
    }
    const b2Body& body = *fixture->GetBody();
    if (!b2TestOverlap(fixture->GetShape(), 0, &circle_, 0, body.GetTransform(), transform_)) {
      return true;
    }
    // At the very centre there is no direction to push in, and so no push.
    b2Vec2 direction = body.GetPosition() - circle_.m_p;
    direction.Normalize();
    const b2Vec2 impulse = box2d::ToMetres(exploder_.parameters_.power) * direction;
    owner.HitByExplosion(impulse.x, impulse.y, exploder_.parameters_.damage);
    return true;
  }

 private:
  ExplosibleBullet& exploder_;
  b2CircleShape circle_;
  b2Transform transform_;
};

void ExplosibleBullet::Explode(const b2Vec2& centre) {
  if (!world_) return;
  ExplosionQueryCallBack callback(*this, centre);
  world_->World().QueryAABB(&callback, callback.Bounds());
}

void ExplosibleBullet::BlowUp(const b2Body& body, const SoundHandle& sound) {
  Explode(body.GetPosition());
  const platform::Vec2 centre = box2d::ToPixels(body.GetPosition());
  effects_->Add(Explosion2::CreateShared(centre.x, centre.y, parameters_.effectScale));
  sound.Play();
}

}  // namespace ostrel_game
