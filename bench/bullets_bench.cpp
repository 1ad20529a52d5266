/*
 * Times one tick of a full field of bullets twice, through the game's own bullet manager and
 * through plain Box2D calls. Both benchmarks bind the tunables first, build the same walls, fill
 * the field before timing starts and then, in each iteration, step the world and replace the
 * bullets that are gone. Walls and launches come from shared helpers, so that the two times differ
 * by the game's code and not by the scene.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "actors/bullets/bullet_tunables.h"
#include "actors/bullets/character_bullet_manager.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/effects/effect_list.h"
#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"
#include "stage/physics/box2d_manager.h"
#include "tests/support/headless_game.h"

// A thousand players' bullets in a walled field, as in a heavy moment of play: they fly, strike
// the walls, die and are fired anew. The same bodies in a bare Box2D world are the yardstick.
namespace {

using namespace ostrel_game;

constexpr int kBullets = 1000;
constexpr float kField = 1600;
constexpr BulletParameters kParameters{10, 1100, 30};

class Wall final : public box2d::ObjectOnBox2D {
 public:
  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithMapchipInvisibleWall(reinterpret_cast<MapchipInvisibleWall&>(*this),
                                               info);
  }
  void PostSolve(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.PostSolveWithMapchipInvisibleWall(reinterpret_cast<MapchipInvisibleWall&>(*this), info);
  }
};

/// Where and which way each new bullet starts, the same in both benchmarks.
class Launches {
 public:
  // The fixed seed gives each benchmark the same sequence of launches on every run. Starts stay
  // 100 pixels or more inside the field, so no bullet begins in a wall.
  struct Launch {
    platform::Vec2 position;
    float angle;
  };
  Launch Next() { return {{place_(random_), place_(random_)}, angle_(random_)}; }

 private:
  std::mt19937 random_{7};
  std::uniform_real_distribution<float> place_{100, kField - 100};
  std::uniform_real_distribution<float> angle_{0, 6.2831853f};
};

/// The four sides of the field, as the map's invisible walls would be.
template <class MakeWall>
void BuildWalls(MakeWall make) {
  // Arguments are centre x, centre y, width and height. A wall centred at -32 and 64 thick spans
  // -64 to 0, so its inner face lies on the field's edge; the extra 128 of width closes the
  // corners.
  make(kField / 2, -32, kField + 128, 64);
  make(kField / 2, kField + 32, kField + 128, 64);
  make(-32, kField / 2, 64, kField);
  make(kField + 32, kField / 2, 64, kField);
}

void BindTheGamesTuning() {
  varnellibrary::LoadedFile file;
  // When the file does not load, nothing is bound and the tunables keep the values they had.
  if (Succeeded(varnellibrary::LoadFileFromPacks(ParameterFile::kPath, file))) {
    BindTunables(ParameterFile(file.Bytes()));
  }
}

void CharacterBulletsTick(benchmark::State& state) {
  const test_support::HeadlessMachine machine;
  BindTheGamesTuning();
  const auto world = std::make_shared<box2d::Box2DManager>();
  Wall wall;
  // Locals are destroyed in reverse order, so these bodies go before the wall and the world they
  // were made with.
  std::vector<std::shared_ptr<box2d::Body>> walls;
  BuildWalls([&](float x, float y, float width, float height) {
    walls.push_back(world->CreateStaticBoxBody(wall, x, y, 0, width, height,
                                               {1, 1, 0, box2d::CollisionCategory::InvisibleWall}));
  });
  EffectList effects;
  CharacterBulletManager bullets(*world, effects);
  Launches launches;
  const auto fire = [&] {
    // Tops the field up: with 997 bullets left, three are added. The loop ends only because an
    // added bullet raises `size()`.
    while (bullets.size() < kBullets) {
      const auto [position, angle] = launches.Next();
      bullets.Add(
          NormalBullet::CreateShared(kParameters, platform::kWhite, std::weak_ptr<box2d::Body>()),
          position, angle);
    }
  };
  fire();
  for (auto _ : state) {
    world->Step();
    bullets.Update();
    fire();
  }
}
BENCHMARK(CharacterBulletsTick)->Unit(benchmark::kMillisecond);

void BareBox2DBulletsStep(benchmark::State& state) {
  const test_support::HeadlessMachine machine;
  BindTheGamesTuning();
  b2World world(b2Vec2(0, 0));
  BuildWalls([&](float x, float y, float width, float height) {
    b2BodyDef def;
    def.position = box2d::ToMetres(x, y);
    b2PolygonShape box;
    // `SetAsBox` takes half the width and height, hence the halving.
    box.SetAsBox(box2d::ToMetres(width / 2), box2d::ToMetres(height / 2));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.filter = box2d::ToFilter(box2d::CollisionCategory::InvisibleWall, 0);
    world.CreateBody(&def)->CreateFixture(&fixture);
  });
  struct Shot {
    b2Body* body;
    std::uint32_t age;
  };
  std::vector<Shot> shots;
  Launches launches;
  const auto launch = [&] {
    const auto [position, angle] = launches.Next();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = box2d::ToMetres(position.x, position.y);
    def.angle = angle;
    // Box2D sweeps dynamic bodies against static ones anyway; this flag adds the sweep against
    // other moving bodies.
    def.bullet = true;
    def.angularDamping = 100;
    def.linearVelocity =
        box2d::ToMetres(std::cos(angle) * kParameters.speed, std::sin(angle) * kParameters.speed);
    b2PolygonShape box;
    box.SetAsBox(box2d::ToMetres(2.5f), box2d::ToMetres(2.5f));
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = tunables::NormalBullet::Density;
    fixture.friction = 1;
    fixture.filter = box2d::ToFilter(box2d::CollisionCategory::CharacterBullet, 0);
    b2Body* body = world.CreateBody(&def);
    body->CreateFixture(&fixture);
    return Shot{body, 0};
  };
  for (int i = 0; i < kBullets; ++i) shots.push_back(launch());
  for (auto _ : state) {
    world.Step(1.0f / 30, 5, 5);
    world.ClearForces();
    for (Shot& shot : shots) {
      const b2ContactEdge* contacts = shot.body->GetContactList();
      // A contact exists as soon as the enlarged bounds of two fixtures overlap, so `IsTouching`
      // is needed to tell a strike from a near miss.
      const bool struck = contacts && contacts->contact->IsTouching();
      // The increment stands first so that the age counts in every step. A limit of 30 would let a
      // shot pass 29 checks and replace it at the 30th.
      if (++shot.age < kParameters.aliveFrames && !struck) continue;
      // Bodies may not be destroyed while the world is stepping, so this waits until `Step` has
      // returned. The new shot takes the same slot, which keeps the count constant and leaves no
      // pointer to the destroyed body.
      world.DestroyBody(shot.body);
      shot = launch();
    }
  }
}
BENCHMARK(BareBox2DBulletsStep)->Unit(benchmark::kMillisecond);

}  // namespace
