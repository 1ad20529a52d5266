/*
 * Wraps a Box2D body so that the game can read and steer it in pixels or metres. Velocities,
 * damping and impulses go straight to the body, while new positions, masses and filters pass
 * through Change, which puts them off with the manager's AfterStep while the world is locked. The
 * destructor puts off its work in the same way. Without a body the readers return zeros or
 * nothing, and the setters do nothing.
 */
#include "stage/physics/body.h"

#include <algorithm>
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
  // One stateless owner serves every such body, and being static it outlives the wait for the
  // step's end.
  static NoOwner owner;
  // The cast to the base comes first, so the stored number is the address of the ObjectOnBox2D
  // part.
  return reinterpret_cast<std::uintptr_t>(static_cast<ObjectOnBox2D*>(&owner));
}

// Copies everything but the filter, which the caller sets. The shape is still the old fixture's,
// so that fixture must live until CreateFixture has cloned it.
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

/// The library grows the boxes it sorts fixtures by; this grows the tight ones alike.
b2AABB Enlarged(const b2Fixture& fixture) {
  b2AABB box = fixture.GetAABB(0);
  const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
  box.lowerBound -= margin;
  box.upperBound += margin;
  return box;
}

/// A character's only fixture, or the turret's solid one beside its sensor.
const b2Fixture* SolidFixture(b2Body& body) {
  // The library offers a fixture's user data only to those who may change it.
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    // User data of 0 marks a solid fixture, so a sensor needs a tag other than 0 to be passed
    // over.
    if (fixture->GetUserData().pointer == 0) return fixture;
  }
  return nullptr;
}

}  // namespace

Body::~Body() {
  const std::shared_ptr<Box2DManager> manager = manager_.lock();
  if (!manager || !body_) return;
  b2World* world = body_->GetWorld();
  // Box2D forbids destroying a body while its world is locked.
  if (!world->IsLocked()) {
    world->DestroyBody(body_);
    return;
  }
  // Its owner may well go with it, before the step is over.
  body_->GetUserData().pointer = NoOwnerValue();
  // Captures the plain pointers and not this, because the Body is gone by the time it runs.
  manager->AfterStep([world, body = body_] { world->DestroyBody(body); });
}

// Runs the change now, or after the step if the world is locked; until then the getters still give
// the old values. As the change may outlive the call, it must capture by value.
void Body::Change(const std::function<void(b2Body&)>& change) {
  const std::shared_ptr<Box2DManager> manager = manager_.lock();
  if (!manager || !body_) return;
  if (!manager->World().IsLocked()) {
    change(*body_);
    return;
  }
  // The weak pointer drops the change if the Body goes first, and needs the Body to be held by a
  // shared_ptr. Going through Change again repeats the checks for the manager, the body and the
  // lock.
  manager->AfterStep([self = weak_from_this(), change] {
    if (const std::shared_ptr<Body> body = self.lock()) body->Change(change);
  });
}

void Body::SetVelocityByAngle(float speed, float angle) {
  // The speed is in pixels and the angle in radians: 100 at angle 0 gives (100, 0).
  SetVelocityPixels(std::cos(angle) * speed, std::sin(angle) * speed);
}

void Body::SetVelocityPixels(float vx, float vy) {
  // Box2D accepts a new velocity during a step, so this need not wait in Change.
  if (b2Body* body = Get()) body->SetLinearVelocity(ToMetres(vx, vy));
}

platform::Vec2 Body::GetVelocityPixels() const {
  const b2Body* body = Get();
  return body ? ToPixels(body->GetLinearVelocity()) : platform::Vec2{};
}

platform::Vec2 Body::GetPositionPixels() const {
  const b2Body* body = Get();
  // A missing body reads as the origin, which a caller cannot tell from a body that stands there.
  return body ? ToPixels(body->GetPosition()) : platform::Vec2{};
}

float Body::GetAngle() const {
  const b2Body* body = Get();
  return body ? body->GetAngle() : 0;
}

platform::Vec2 Body::GetPositionMetres() const {
  const b2Body* body = Get();
  if (!body) return {};
  return {body->GetPosition().x, body->GetPosition().y};
}

void Body::SetTransformMetres(const platform::Vec2& position, float angle) {
  Change(
      [to = b2Vec2(position.x, position.y), angle](b2Body& body) { body.SetTransform(to, angle); });
}

void Body::SetVelocityMetres(float vx, float vy) {
  if (b2Body* body = Get()) body->SetLinearVelocity({vx, vy});
}

void Body::SetAngularVelocity(float speed) {
  if (b2Body* body = Get()) body->SetAngularVelocity(speed);
}

void Body::SetFixedRotation(bool fixed) {
  // When the setting changes, Box2D works the mass out again from the fixtures, so SetMass belongs
  // after this.
  if (b2Body* body = Get()) body->SetFixedRotation(fixed);
}

void Body::SetBullet(bool bullet) {
  // A bullet is checked along its path against other moving bodies too, so it does not jump
  // through them at speed.
  if (b2Body* body = Get()) body->SetBullet(bullet);
}

void Body::ApplyImpulseAtOrigin(float impulseX, float impulseY) {
  if (b2Body* body = Get()) {
    // The origin need not be the centre of mass; where they differ, the push also turns the body.
    body->ApplyLinearImpulse({impulseX, impulseY}, body->GetPosition(), /*wake=*/true);
  }
}

void Body::SetAngle(float angle) {
  // The position is read when the change runs, so a delayed turn keeps the place the body has
  // reached by then.
  Change([angle](b2Body& body) { body.SetTransform(body.GetPosition(), angle); });
}

void Body::SetPositionPixels(float x, float y) {
  Change([to = ToMetres(x, y)](b2Body& body) { body.SetTransform(to, body.GetAngle()); });
}

void Body::SetDamping(float angular, float linear) {
  if (b2Body* body = Get()) {
    // Box2D divides a speed by 1 + step x damping: a negative damping grows it, and one of minus
    // the steps a second divides by zero.
    body->SetAngularDamping(std::max(angular, 0.0f));
    body->SetLinearDamping(std::max(linear, 0.0f));
  }
}

void Body::ApplyImpulseByAngle(float power, float angle, float x, float y) {
  const b2Vec2 impulse = ToMetres(std::cos(angle) * power, std::sin(angle) * power);
  // The point is in world pixels; an impulse away from the centre of mass also spins the body.
  if (b2Body* body = Get()) body->ApplyLinearImpulse(impulse, ToMetres(x, y), /*wake=*/true);
}

void Body::SetMass(float mass) {
  Change([mass](b2Body& body) {
    b2MassData data;
    // Reading the data first keeps the centre and the rotational inertia, so only the mass is
    // replaced.
    body.GetMassData(&data);
    data.mass = mass;
    body.SetMassData(&data);
  });
}

// Replaces each fixture with a copy under the new filter, so the contacts of the old ones go with
// them. Box2D then computes the mass from the densities again, which undoes an earlier SetMass.
void Body::SetFilter(FilterWord filter, std::int16_t group) {
  Change([filter = ToFilter(filter, group)](b2Body& body) {
    // New fixtures go to the front of the list, so this walk meets only the old ones.
    for (b2Fixture* fixture = body.GetFixtureList(); fixture;) {
      b2FixtureDef def = DefinitionOf(*fixture);
      def.filter = filter;
      body.CreateFixture(&def);
      // The step to the next fixture is taken before the old one is destroyed, as its link dies
      // with it.
      body.DestroyFixture(std::exchange(fixture, fixture->GetNext()));
    }
  });
}

std::optional<std::pair<FilterWord, std::int16_t>> Body::GetFilter() const {
  const b2Body* body = Get();
  if (!body || !body->GetFixtureList()) return std::nullopt;
  const b2Filter& filter = body->GetFixtureList()->GetFilterData();
  // The mask fills the upper 16 bits and the category the lower: mask 3 and category 4 give
  // 0x00030004. Only the fixture at the front of the list is read.
  return std::pair{FilterWord{filter.maskBits} << 16 | filter.categoryBits, filter.groupIndex};
}

// Compares this body's first fixture with the other's solid one. Only grown bounding boxes are
// tested, so true can come before the shapes touch.
bool Body::LooseBoundsOverlap(const Body& other) const {
  const b2Body* body = Get();
  b2Body* otherBody = other.Get();
  const b2Fixture* fixture = body ? body->GetFixtureList() : nullptr;
  const b2Fixture* otherFixture = otherBody ? SolidFixture(*otherBody) : nullptr;
  if (!fixture || !otherFixture) return false;
  return b2TestOverlap(Enlarged(*fixture), Enlarged(*otherFixture));
}

void Body::AddSensorCircle(float radius, FilterWord filter, std::uintptr_t tag) {
  b2Body* body = Get();
  if (!body) return;
  b2CircleShape circle;
  // The library aborts on a circle without area, which a 0 in the tuning file would ask for.
  circle.m_radius = std::max(ToMetres(radius), b2_linearSlop);
  b2FixtureDef sensor;
  sensor.shape = &circle;
  // Without density the sensor adds no mass, and a mass set earlier stays.
  sensor.density = 0;
  sensor.friction = 1;
  sensor.restitution = 0;
  sensor.isSensor = true;
  sensor.filter = ToFilter(filter, 0);
  sensor.userData.pointer = tag;
  body->CreateFixture(&sensor);
}

void Body::ForEachTouching(
    std::uintptr_t tag,
    const std::function<void(ObjectOnBox2D& owner, const platform::Vec2& position)>& reach) const {
  const b2Body* body = Get();
  if (!body) return;
  // The next edge is read after reach returns, so reach must not destroy contacts of this body on
  // the spot.
  for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    // Contacts exist as soon as the grown boxes meet, so those whose shapes do not touch are
    // passed over.
    if (!contact.IsTouching()) continue;
    b2Fixture* candidate = nullptr;
    // Box2D may list the tagged fixture on either side; the other side is the one to report.
    if (contact.GetFixtureA()->GetUserData().pointer == tag) {
      candidate = contact.GetFixtureB();
    } else if (contact.GetFixtureB()->GetUserData().pointer == tag) {
      candidate = contact.GetFixtureA();
    } else {
      continue;
    }
    const b2Vec2 position = candidate->GetBody()->GetPosition();
    reach(OwnerOf(*candidate), {position.x, position.y});
  }
}

}  // namespace ostrel_game::box2d
