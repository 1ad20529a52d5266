#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "stage/physics/body.h"
#include "stage/physics/object_on_box2d.h"

namespace ostrel_game::box2d {

struct FixtureTemplate {
  float density = 0;
  float friction = 0;
  float restitution = 0;
  FilterWord filter = 0;
  std::int16_t group = 0;
};

/// The object that a fixture's body was made for.
ObjectOnBox2D& OwnerOf(b2Fixture& fixture);

/// The physics world of one stage, without gravity. It must be owned by a shared pointer.
class Box2DManager : public std::enable_shared_from_this<Box2DManager> {
 public:
  Box2DManager();

  /// Advances by one frame and delivers all of that frame's contacts.
  void Step();
  /// For queries, in metres.
  const b2World& World() const { return world_; }
  /// Runs `change` now, or, inside the step, once the step is over: the world is locked until then.
  void AfterStep(std::function<void()> change);

  // Positions and sizes are pixels. The owner must outlive the body. Inside a contact handler no
  // body can be made: the handle then stays empty.
  std::shared_ptr<Body> CreateDynamicBoxBody(ObjectOnBox2D& owner, float x, float y, float angle,
                                             float width, float height,
                                             const FixtureTemplate& fixture);
  std::shared_ptr<Body> CreateStaticBoxBody(ObjectOnBox2D& owner, float x, float y, float angle,
                                            float width, float height,
                                            const FixtureTemplate& fixture);
  /// For characters and enemies, so it never sleeps: static items and sensors overlook sleepers.
  std::shared_ptr<Body> CreateDynamicCircleBody(ObjectOnBox2D& owner, float x, float y, float angle,
                                                float radius, const FixtureTemplate& fixture);
  std::shared_ptr<Body> CreateStaticCircleBody(ObjectOnBox2D& owner, float x, float y, float angle,
                                               float radius, const FixtureTemplate& fixture,
                                               bool sensor);
  std::shared_ptr<Body> CreateStaticCircleBodyFromDef(const FixtureTemplate& fixture, bool sensor,
                                                      ObjectOnBox2D& owner, float x, float y,
                                                      float angle, float radius) {
    return CreateStaticCircleBody(owner, x, y, angle, radius, fixture, sensor);
  }

 private:
  class ContactListener final : public b2ContactListener {
   public:
    void StartStep() { solved_.clear(); }
    void BeginContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

   private:
    /// The contacts reported in this step, sorted. None is freed once the solver has started.
    std::vector<const b2Contact*> solved_;
  };

  std::shared_ptr<Body> CreateBody(const b2BodyDef& def, const b2Shape& shape,
                                   const FixtureTemplate& fixture, bool sensor);

  ContactListener listener_;
  b2World world_;
  std::vector<std::function<void()>> afterStep_;
};

}  // namespace ostrel_game::box2d
