/*
 * Builds bodies in the world and carries its contacts to the objects that own them. Each body
 * stores its owner's address, which `OwnerOf` reads back when the listener passes a contact to
 * both sides. `Step` empties the listener's record, lets the world run the handlers, then carries
 * out the changes that `AfterStep` queued while the world was locked. The makers for boxes and
 * circles all end in `CreateBody`, which answers a request made during the step with an empty
 * handle.
 */
#include "stage/physics/box2d_manager.h"

#include <algorithm>
#include <utility>

#include "platform/debug_output.h"

namespace ostrel_game::box2d {
namespace {

// Every step covers the same time, whatever the real frame took: 300 pixels a second are 6 metres
// a second, so 0.2 metres or 10 pixels a step.
constexpr float kStepSeconds = 1.0f / 30.0f;
constexpr int kVelocityIterations = 5;
constexpr int kPositionIterations = 5;

/// Metres: far beyond any stage, and well within what the library's floats solve. A circle
/// hundreds of millions of kilometres wide that meets a wall gives NaN places.
constexpr float kLargestExtent = 1000;

/// The library aborts on a shape without area, which one 0 in the tuning file would ask for.
float ToExtent(float pixels) { return std::clamp(ToMetres(pixels), b2_linearSlop, kLargestExtent); }

b2PolygonShape Box(float width, float height) {
  b2PolygonShape box;
  // The library takes half sizes: a width of 100 pixels gives 50, so 1 metre either way.
  box.SetAsBox(ToExtent(width / 2), ToExtent(height / 2));
  return box;
}

b2CircleShape Circle(float radius) {
  b2CircleShape circle;
  circle.m_radius = ToExtent(radius);
  return circle;
}

b2BodyDef BodyDef(b2BodyType type, ObjectOnBox2D& owner, float x, float y, float angle) {
  b2BodyDef def;
  def.type = type;
  def.position = ToMetres(x, y);
  def.angle = angle;
  // Stored as the address of the `ObjectOnBox2D` base, the type `OwnerOf` casts back to; a derived
  // object's own address could differ.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
  return def;
}

platform::Vec2 PointOf(const b2Contact& contact) {
  if (contact.GetManifold()->pointCount == 0) return {};
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  return ToPixels(manifold.points[0]);
}

// Each owner is handed the other fixture's user value, because its typed call goes to that other
// object, which then finds its own fixture's value in the info.
void Dispatch(b2Contact& contact,
              void (ObjectOnBox2D::*entry)(ObjectOnBox2D&, const ContactInfo&)) {
  b2Fixture& a = *contact.GetFixtureA();
  b2Fixture& b = *contact.GetFixtureB();
  const auto [x, y] = PointOf(contact);
  (OwnerOf(a).*entry)(OwnerOf(b), {x, y, b.GetUserData().pointer});
  (OwnerOf(b).*entry)(OwnerOf(a), {x, y, a.GetUserData().pointer});
}

}  // namespace

ObjectOnBox2D& OwnerOf(b2Fixture& fixture) {
  return *reinterpret_cast<ObjectOnBox2D*>(fixture.GetBody()->GetUserData().pointer);
}

void Box2DManager::ContactListener::BeginContact(b2Contact* contact) {
  Dispatch(*contact, &ObjectOnBox2D::BeginContact);
}

void Box2DManager::ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
  // The continuous solver reports a contact again in each of its sub-steps, and every report of a
  // bullet's contact would deal that bullet's damage.
  const auto place = std::ranges::lower_bound(solved_, contact);
  // `place` is the first entry not below `contact`: either the same contact, or the spot that
  // keeps the list sorted.
  if (place != solved_.end() && *place == contact) return;
  solved_.insert(place, contact);
  Dispatch(*contact, &ObjectOnBox2D::PostSolve);
}

Box2DManager::Box2DManager() : world_(b2Vec2(0, 0)) { world_.SetContactListener(&listener_); }

void Box2DManager::Step() {
  // Without this, a contact that lasts from one step to the next would be reported only in the
  // first.
  listener_.StartStep();
  world_.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
  world_.ClearForces();
  // The member list is emptied before the changes run, in the order they came. The world is
  // unlocked by now, so an `AfterStep` call made by one of them runs at once, ahead of those still
  // waiting.
  for (const auto& change : std::exchange(afterStep_, {})) change();
}

void Box2DManager::AfterStep(std::function<void()> change) {
  if (world_.IsLocked()) {
    afterStep_.push_back(std::move(change));
  } else {
    change();
  }
}

std::shared_ptr<Body> Box2DManager::CreateDynamicBoxBody(ObjectOnBox2D& owner, float x, float y,
                                                         float angle, float width, float height,
                                                         const FixtureTemplate& fixture) {
  return CreateBody(BodyDef(b2_dynamicBody, owner, x, y, angle), Box(width, height), fixture,
                    false);
}

std::shared_ptr<Body> Box2DManager::CreateStaticBoxBody(ObjectOnBox2D& owner, float x, float y,
                                                        float angle, float width, float height,
                                                        const FixtureTemplate& fixture) {
  return CreateBody(BodyDef(b2_staticBody, owner, x, y, angle), Box(width, height), fixture, false);
}

std::shared_ptr<Body> Box2DManager::CreateDynamicCircleBody(ObjectOnBox2D& owner, float x, float y,
                                                            float angle, float radius,
                                                            const FixtureTemplate& fixture) {
  b2BodyDef def = BodyDef(b2_dynamicBody, owner, x, y, angle);
  def.allowSleep = false;
  return CreateBody(def, Circle(radius), fixture, false);
}

std::shared_ptr<Body> Box2DManager::CreateStaticCircleBody(ObjectOnBox2D& owner, float x, float y,
                                                           float angle, float radius,
                                                           const FixtureTemplate& fixture,
                                                           bool sensor) {
  return CreateBody(BodyDef(b2_staticBody, owner, x, y, angle), Circle(radius), fixture, sensor);
}

std::shared_ptr<Body> Box2DManager::CreateBody(const b2BodyDef& def, const b2Shape& shape,
                                               const FixtureTemplate& fixture, bool sensor) {
  // Throws unless a shared pointer already owns the manager, so no body can be made in its
  // constructor.
  const std::shared_ptr<Box2DManager> self = shared_from_this();
  if (world_.IsLocked()) {
    platform::DebugOutput("物理演算の途中でボディを作ることはできません。\n");
    return std::make_shared<Body>(self, nullptr);
  }
  b2FixtureDef fixtureDef;
  // `CreateFixture` clones the shape, so the callers' temporaries may go once this returns.
  fixtureDef.shape = &shape;
  fixtureDef.density = fixture.density;
  // Box2D mixes two frictions by their geometric mean: a negative one would make a contact NaN.
  fixtureDef.friction = std::max(fixture.friction, 0.0f);
  fixtureDef.restitution = fixture.restitution;
  fixtureDef.filter = ToFilter(fixture.filter, fixture.group);
  fixtureDef.isSensor = sensor;
  b2Body* body = world_.CreateBody(&def);
  body->CreateFixture(&fixtureDef);
  return std::make_shared<Body>(self, body);
}

}  // namespace ostrel_game::box2d
