#include "stage/physics/body.h"

#include <cmath>

namespace ostrel_game::box2d {
namespace {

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
  if (b2Body* body = Get()) body->GetWorld()->DestroyBody(body);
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
  if (b2Body* body = Get()) body->SetTransform(body->GetPosition(), angle);
}

void Body::ApplyImpulseByAngle(float power, float angle, float x, float y) {
  const b2Vec2 impulse = ToMetres(std::cos(angle) * power, std::sin(angle) * power);
  if (b2Body* body = Get()) body->ApplyLinearImpulse(impulse, ToMetres(x, y), /*wake=*/true);
}

void Body::SetMass(float mass) {
  b2Body* body = Get();
  if (!body) return;
  b2MassData data;
  body->GetMassData(&data);
  data.mass = mass;
  body->SetMassData(&data);
}

void Body::SetFilter(FilterWord filter, std::int16_t group) {
  b2Body* body = Get();
  if (!body) return;
  // New fixtures go to the front of the list, so this walk meets only the old ones.
  for (b2Fixture* fixture = body->GetFixtureList(); fixture;) {
    b2FixtureDef def = DefinitionOf(*fixture);
    def.filter = ToFilter(filter, group);
    body->CreateFixture(&def);
    body->DestroyFixture(std::exchange(fixture, fixture->GetNext()));
  }
}

}  // namespace ostrel_game::box2d
