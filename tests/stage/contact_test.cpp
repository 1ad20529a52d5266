/*
 * Puts pairs of bodies into a physics world, steps it and checks which contact handlers are
 * called, with what data, and what a handler may do to bodies while the world is locked. Spawn and
 * Fire build a probe around a body; the probe records each call it hears and can run onCall from
 * inside the handler. A body belongs to its probe, so letting the probe go takes the body out of
 * the shared world, which lets loops reuse the same places. Nothing is heard until Step runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/testing/debug_capture.h"
#include "tests/stage/probe.h"

namespace ostrel_game::box2d {
namespace {

namespace Filter = CollisionCategory;
using enum Probe::Event;

// kind decides which handler the other side is called through, and filter whom the body meets at
// all. isSensor has an effect only with moves false, since Spawn passes it on for static bodies
// alone.
struct Species {
  std::string name;
  ContactKind kind;
  FilterWord filter;
  bool moves;
  bool isSensor = false;
};

const Species kCharacter{"character", ContactKind::Character, Filter::Character, true};
const Species kEnemy{"enemy", ContactKind::Enemy, Filter::Enemy, true};
const Species kItem{"hp up", ContactKind::HPUpItem, Filter::Item, false, true};
const Species kTurret{"turret", ContactKind::PlayerTurret, Filter::TurretBody, false};
const Species kSpawner{"spawner", ContactKind::EnemySpawnObject, Filter::EnemySpawnObject, false};

class ContactTest : public ::testing::Test {
 protected:
  /// A circle of radius 20.
  std::unique_ptr<Probe> Spawn(const Species& species, float x, float y) {
    auto probe = std::make_unique<Probe>(species.kind);
    const FixtureTemplate fixture{.density = 1, .filter = species.filter};
    probe->body = species.moves ? world->CreateDynamicCircleBody(*probe, x, y, 0, 20, fixture)
                                : world->CreateStaticCircleBodyFromDef(fixture, species.isSensor,
                                                                       *probe, x, y, 0, 20);
    return probe;
  }
  std::unique_ptr<Probe> Fire(float x, float y, float speed, FilterWord filter) {
    auto bullet = std::make_unique<Probe>(ContactKind::Bullet);
    bullet->body = world->CreateDynamicBoxBody(*bullet, x, y, 0, 5, 5, {1, 1, 0, filter});
    // Box2D sweeps a body marked as a bullet against other dynamic bodies too, not just static
    // ones, so a fast shot cannot skip over an enemy between two steps.
    bullet->body->Get()->SetBullet(true);
    bullet->body->SetVelocityByAngle(speed, 0);
    return bullet;
  }
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world->Step();
  }

  // The fixture outlives the test's local probes, so the world is still there when their bodies
  // go.
  std::shared_ptr<Box2DManager> world = std::make_shared<Box2DManager>();
};

// Expects circles of radius 20 at x 300 and 339: their edges lie at 320 and 319, and the contact
// point halfway at 319.5. A sensor contact is begun but never solved and carries no point, hence
// the zeros.
void ExpectHeardFrom(const Probe& receiver, const Probe& sender, ContactKind kind, bool sensor) {
  EXPECT_EQ(receiver.Count(Begin), 1);
  EXPECT_EQ(receiver.Count(PostSolve), sensor ? 0 : 1);
  for (const Probe::Call& call : receiver.calls) {
    EXPECT_EQ(call.handler, kind);
    EXPECT_EQ(call.sender, &sender);
    EXPECT_NEAR(call.info.x, sensor ? 0 : 319.5, 0.5);
    EXPECT_NEAR(call.info.y, sensor ? 0 : 200, 0.5);
    EXPECT_EQ(call.info.userValue, 0u);
  }
}

TEST_F(ContactTest, ExactlyThePairsThatShouldMeetReachEachOthersTypedHandlers) {
  const Species all[] = {
      kCharacter,
      kEnemy,
      {"dasher", ContactKind::Character, Filter::DashingCharacter, true},
      {"shot", ContactKind::Bullet, Filter::CharacterBullet, true},
      {"fresh shot", ContactKind::Bullet, Filter::CharacterBulletInsideShooter, true},
      {"enemy shot", ContactKind::Bullet, Filter::EnemyBullet, true},
      {"wall", ContactKind::MapchipInvisibleWall, Filter::InvisibleWall, false},
      {"mist", ContactKind::ProvisionalWall, Filter::ProvisionalWall, false},
      kSpawner,
      kTurret,
      {"sensor", ContactKind::PlayerTurret, Filter::TurretSensor, false, true},
      kItem,
      {"recover", ContactKind::HPRecoverItem, Filter::Item, false, true},
      {"weapon", ContactKind::WeaponItem, Filter::Item, false, true},
  };
  // Keyed by the moving species, whose names must all be here or at() throws. Two movers are tried
  // in both orders, so such a pair has to stand in both rows. The turret's body is in no row:
  // nothing that moves meets it.
  const std::map<std::string, std::set<std::string>> meets = {
      {"character",
       {"character", "enemy", "shot", "enemy shot", "wall", "mist", "spawner", "hp up", "recover",
        "weapon"}},
      {"enemy", {"character", "enemy", "shot", "fresh shot", "wall", "mist", "spawner", "sensor"}},
      {"dasher", {"wall", "mist", "hp up", "recover", "weapon"}},
      {"shot", {"character", "enemy", "wall", "spawner"}},
      {"fresh shot", {"enemy", "wall", "spawner"}},
      {"enemy shot", {"character", "wall"}},
  };
  for (const Species& first : all) {
    // Box2D makes no contact between two static bodies, so one of the pair has to move.
    if (!first.moves) continue;
    for (const Species& second : all) {
      SCOPED_TRACE(first.name + " and " + second.name);
      const auto a = Spawn(first, 300, 200);
      const auto b = Spawn(second, 339, 200);
      Step();
      if (meets.at(first.name).contains(second.name)) {
        ExpectHeardFrom(*a, *b, second.kind, second.isSensor);
        // The sensor flag is the second body's for both sides, as the first one moves and is never
        // a sensor.
        ExpectHeardFrom(*b, *a, first.kind, second.isSensor);
      } else {
        EXPECT_TRUE(a->calls.empty() && b->calls.empty());
      }
    }
  }
}

TEST_F(ContactTest, AHandlerSeesTheUserValueOfItsOwnFixtureEvenAfterARefilter) {
  const auto turret = Spawn(kTurret, 0, 0);
  b2CircleShape range;
  // The enemy at 300 is inside this range of 400 but far beyond the 40 at which the two circles
  // would touch, so only the added sensor can cause the single call on each side.
  range.m_radius = ToMetres(400);
  b2FixtureDef sensor;
  sensor.shape = &range;
  sensor.isSensor = true;
  sensor.userData.pointer = 1;
  turret->body->Get()->CreateFixture(&sensor);
  turret->body->SetFilter(Filter::TurretSensor, 0);
  const auto enemy = Spawn(kEnemy, 300, 0);
  Step();
  ASSERT_EQ(turret->calls.size(), 1u);
  ASSERT_EQ(enemy->calls.size(), 1u);
  EXPECT_EQ(turret->calls[0].info.userValue, 1u);
  EXPECT_EQ(enemy->calls[0].info.userValue, 0u);
}

TEST_F(ContactTest, ABulletMeetsItsShooterOnlyAfterItHasLeft) {
  const auto shooter = Spawn(kCharacter, 0, 0);
  // Fired from the shooter's centre, it overlaps at once, and only its filter keeps the two apart.
  // After the refilter it is sent back and has to hit like any other shot.
  const auto bullet = Fire(0, 0, 600, Filter::CharacterBulletInsideShooter);
  Step(3);
  EXPECT_TRUE(shooter->calls.empty());
  bullet->body->SetFilter(Filter::CharacterBullet, 0);
  bullet->body->SetVelocityPixels(-600, 0);
  Step(3);
  EXPECT_EQ(shooter->Count(Begin), 1);
}

TEST_F(ContactTest, ARefilterBeginsAnOverlappingContactAnew) {
  const auto character = Spawn(kCharacter, 0, 0);
  const auto item = Spawn(kItem, 0, 0);
  Step(2);
  EXPECT_EQ(item->Count(Begin), 1);
  // Both filters meet items, so the second Begin comes from the refilter itself. A handler whose
  // effect must happen once cannot rely on Begin coming once.
  character->body->SetFilter(Filter::DashingCharacter, 0);
  Step();
  EXPECT_EQ(item->Count(Begin), 2);
}

TEST_F(ContactTest, ACharacterAtRestMeetsAnItemDroppedOnIt) {
  const auto character = Spawn(kCharacter, 0, 0);
  // Time for the character to fall asleep. Box2D passes over a contact in which no body is both
  // awake and movable, and the item is static.
  Step(60);
  const auto item = Spawn(kItem, 10, 0);
  Step();
  EXPECT_EQ(character->Count(Begin), 1);
}

TEST_F(ContactTest, ABulletIsSolvedOnceInTheStepOfItsHit) {
  // Where the bullet starts decides whether the ordinary solver, the continuous one or both see it.
  for (const Species& species : {kEnemy, kSpawner}) {
    // 80 starting points at three heights, 240 shots for each species. The inner loop stops at the
    // first solved step, so a count of 2 would mean two calls within that one step.
    for (float x = -120; x < 0; x += 1.5f) {
      for (const float y : {0.0f, 9.0f, 19.0f}) {
        const auto victim = Spawn(species, 0, 0);
        const auto bullet = Fire(x, y, 1500, Filter::CharacterBullet);
        for (int step = 0; step < 5 && victim->Count(PostSolve) == 0; ++step) Step();
        ASSERT_EQ(victim->Count(PostSolve), 1) << species.name << " from " << x << ", " << y;
      }
    }
  }
}

TEST_F(ContactTest, ALastingContactIsSolvedInEveryStep) {
  const auto spawner = Spawn(kSpawner, 0, 0);
  // 39 apart with radii adding up to 40, so they touch from the first step. Begin comes once but
  // PostSolve in all five, so an effect applied there repeats for as long as the contact lasts.
  const auto character = Spawn(kCharacter, 39, 0);
  Step(5);
  EXPECT_EQ(character->Count(Begin), 1);
  EXPECT_EQ(character->Count(PostSolve), 5);
}

TEST_F(ContactTest, MakingABodyInsideAHandlerGivesAnEmptyHandleInsteadOfAborting) {
  platform::testing::DebugCapture debug;
  const auto character = Spawn(kCharacter, 0, 0);
  const auto item = Spawn(kItem, 0, 0);
  std::unique_ptr<Probe> dropped;
  // Box2D's world is locked while handlers run and refuses new bodies. The probe still gets a
  // handle, but Get() on it is null, so whoever creates things in a handler has to check it.
  item->onCall = [&] { dropped = Spawn(kItem, 0, 0); };
  Step();
  ASSERT_TRUE(dropped);
  EXPECT_EQ(dropped->body->Get(), nullptr);
  EXPECT_NE(debug.Take(), "");
}

TEST_F(ContactTest, AHandlerMayChangeOrDropABodyAndTheChangeComesAtTheEndOfTheStep) {
  struct Case {
    std::string name;
    std::function<void(std::shared_ptr<Body>&)> change;
    // Null when the change drops the body; the test then expects it to be gone from the world.
    std::function<bool(const b2Body&)> changed;
  };
  const Case cases[] = {
      {"turn", [](auto& body) { body->SetAngle(1); },
       [](const b2Body& body) { return body.GetAngle() == 1; }},
      {"move", [](auto& body) { body->SetPositionPixels(500, -500); },
       [](const b2Body& body) { return ToPixels(body.GetPosition()).x > 490; }},
      {"refilter", [](auto& body) { body->SetFilter(Filter::DashingCharacter, 0); },
       [](const b2Body& body) { return body.GetFixtureList()->GetFilterData().maskBits == 0xB0; }},
      {"new mass", [](auto& body) { body->SetMass(7); },
       [](const b2Body& body) { return body.GetMass() == 7; }},
      {"drop", [](auto& body) { body.reset(); }, nullptr},
      {"turn and drop", [](auto& body) { body->SetAngle(1), body.reset(); }, nullptr},
  };
  for (const Case& c : cases) {
    for (const Probe::Event event : {Begin, PostSolve}) {
      SCOPED_TRACE(c.name + (event == Begin ? " on beginning" : " when solved"));
      const auto character = Spawn(kCharacter, 0, 0);
      const auto enemy = Spawn(kEnemy, 39, 0);
      std::shared_ptr<Body> body = character->body;
      // Kept only to compare addresses; the body may be destroyed by then, so it must not be read
      // through.
      const b2Body* before = body->Get();
      character->onCall = [&] {
        // The call is recorded before onCall runs, so back() is the current one. The limit of two
        // calls keeps a change from running again on a handle that was already dropped.
        if (character->calls.back().event != event || character->calls.size() > 2) return;
        ASSERT_TRUE(world->World().IsLocked());
        // With the probe's share gone, the local handle is the last owner and resetting it really
        // drops the body.
        character->body = nullptr;
        c.change(body);
      };
      Step();
      if (c.changed) {
        ASSERT_TRUE(body);
        EXPECT_TRUE(c.changed(*body->Get()));
        EXPECT_EQ(world->World().GetBodyCount(), 2);
      } else {
        EXPECT_EQ(world->World().GetBodyCount(), 1);
        // One body left is not enough: it has to be the enemy's and not the character's.
        EXPECT_NE(world->World().GetBodyList(), before);
      }
    }
  }
}

TEST_F(ContactTest, AnObjectThatGoesWithItsBodyInAHandlerHearsNothingMoreInThatStep) {
  auto character = Spawn(kCharacter, 0, 0);
  const auto left = Spawn(kEnemy, -39, 0);
  const auto right = Spawn(kEnemy, 39, 0);
  // Whichever enemy is called first destroys the character while its contact with the other is
  // still pending. One call in total means neither the other's Begin nor a PostSolve followed.
  for (Probe* enemy : {left.get(), right.get()}) enemy->onCall = [&] { character.reset(); };
  Step();
  EXPECT_EQ(character, nullptr);
  EXPECT_EQ(left->calls.size() + right->calls.size(), 1u);
  EXPECT_EQ(world->World().GetBodyCount(), 2);
  // A further step shows that nothing was merely put off.
  Step();
  EXPECT_EQ(left->calls.size() + right->calls.size(), 1u);
}

}  // namespace
}  // namespace ostrel_game::box2d
