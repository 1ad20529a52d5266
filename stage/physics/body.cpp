#include "stage/physics/body.h"

#include <cmath>

#include "stage/physics/box2d_manager.h"

namespace ostrel_game::box2d {
namespace {

/// Owns a body whose handle went during the step, so that its last contacts reach no one.
class NoOwner final : public ObjectOnBox2D {
 public:
  void BeginContact(ObjectOnBox2D&, const ContactInfo&) override {}
  void PostSolve(ObjectOnBox2D&, const ContactInfo&) override {}
};

std::uintptr_t NoOwnerValue() {
  static NoOwner owner;
  return reinterpret_cast<std::uintptr_t>(static_cast<ObjectOnBox2D*>(&owner));
}

b2FixtureDef DefinitionOf(b2Fixture& fixture) {
  b2FixtureDef def;
  def.shape = fixture.GetShape();
  def.userData = fixture.GetUserData();
  def.density = fixture.GetDensity();
  def.friction = fixture.GetFriction();
  def.restitution = fixture.GetRestitution();
  def.restitutionThreshold = fixture.GetRestitutionThreshold();
  def.isSensor = fixture.IsSensor();
  return def;
}

}  // namespace

Body::~Body() {
  const std::shared_ptr<Box2DManager> manager = manager_.lock();
  if (!manager || !body_) return;
  b2World* world = body_->GetWorld();
  if (!world->IsLocked()) {
    world->DestroyBody(body_);
    return;
  }
  // Its owner may well go with it, before the step is over.
  body_->GetUserData().pointer = NoOwnerValue();
  manager->AfterStep([world, body = body_] { world->DestroyBody(body); });
}

void Body::Change(const std::function<void(b2Body&)>& change) {
  const std::shared_ptr<Box2DManager> manager = manager_.lock();
  if (!manager || !body_) return;
  if (!manager->World().IsLocked()) {
    change(*body_);
    return;
  }
  manager->AfterStep([self = weak_from_this(), change] {
    if (const std::shared_ptr<Body> body = self.lock()) body->Change(change);
  });
}

void Body::SetVelocityByAngle(float speed, float angle) {
  SetVelocityPixels(std::cos(angle) * speed, std::sin(angle) * speed);
}

void Body::SetVelocityPixels(float vx, float vy) {
  if (b2Body* body = Get()) body->SetLinearVelocity(ToMetres(vx, vy));
}

platform::Vec2 Body::GetVelocityPixels() const {
  const b2Body* body = Get();
  return body ? ToPixels(body->GetLinearVelocity()) : platform::Vec2{};
}

platform::Vec2 Body::GetPositionPixels() const {
  const b2Body* body = Get();
  return body ? ToPixels(body->GetPosition()) : platform::Vec2{};
}

void Body::SetAngle(float angle) {
  Change([angle](b2Body& body) { body.SetTransform(body.GetPosition(), angle); });
}

void Body::SetPositionPixels(float x, float y) {
  Change([to = ToMetres(x, y)](b2Body& body) { body.SetTransform(to, body.GetAngle()); });
}

void Body::SetDamping(float angular, float linear) {
  if (b2Body* body = Get()) {
    body->SetAngularDamping(angular);
    body->SetLinearDamping(linear);
  }
}

void Body::ApplyImpulseByAngle(float power, float angle, float x, float y) {
  const b2Vec2 impulse = ToMetres(std::cos(angle) * power, std::sin(angle) * power);
  if (b2Body* body = Get()) body->ApplyLinearImpulse(impulse, ToMetres(x, y), /*wake=*/true);
}

void Body::SetMass(float mass) {
  Change([mass](b2Body& body) {
    b2MassData data;
    body.GetMassData(&data);
    data.mass = mass;
    body.SetMassData(&data);
  });
}

void Body::SetFilter(FilterWord filter, std::int16_t group) {
  Change([filter = ToFilter(filter, group)](b2Body& body) {
    // New fixtures go to the front of the list, so this walk meets only the old ones.
    for (b2Fixture* fixture = body.GetFixtureList(); fixture;) {
      b2FixtureDef def = DefinitionOf(*fixture);
      def.filter = filter;
      body.CreateFixture(&def);
      body.DestroyFixture(std::exchange(fixture, fixture->GetNext()));
    }
  });
}

}  // namespace ostrel_game::box2d
