/*
 * Checks when rockets, mines and missiles go off, whom their blasts hurt and how the shells steer
 * and are drawn. The tests place victims in a physics world, put shells into a shared bullet list
 * and tick until the outcome is due. The firing helpers hand back weak pointers, so an expired
 * pointer means that the list has let go of the shell. Results are then read from the hits and
 * blasts that each victim records, from the effects list and from the count of sounds played.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "actors/bullets/mine_bullet.h"
#include "actors/bullets/missile_bullet.h"
#include "actors/bullets/rocket_bullet.h"
#include "actors/effects/sheet_effects.h"
#include "actors/effects/smoke_effects.h"
#include "actors/enemies/enemy_base.h"
#include "app/globals.h"
#include "tests/actors/bullet_world.h"

namespace ostrel_game::test {
namespace {

using box2d::ContactKind;
using platform::Vec2;

constexpr const char* kExplosionSound = "data/sound/se_explosion1.wav";
constexpr float kPi = std::numbers::pi_v<float>;

class ExplosionsTest : public ::testing::Test, protected BulletWorld {
 protected:
  // The strong pointer ends with this call, which leaves the bullet list as the rocket's owner.
  // Keep the return type weak: a strong one would hold the rocket alive and expired() could not
  // report its end.
  std::weak_ptr<RocketBullet> FireRocket(Vec2 from, float angle, const RocketParameters& parameters,
                                         std::weak_ptr<box2d::Body> shooter = {}) {
    auto rocket = RocketBullet::CreateShared(parameters, std::move(shooter));
    bullets.Add(rocket, from, angle);
    return rocket;
  }
  std::weak_ptr<MineBullet> LayMine(Vec2 at, const MineParameters& parameters,
                                    std::weak_ptr<box2d::Body> shooter = {}) {
    auto mine = MineBullet::CreateShared(parameters, std::move(shooter));
    bullets.Add(mine, at, 0);
    return mine;
  }
  std::weak_ptr<MissileBullet1> FireMissile(Vec2 from, float angle,
                                            const MissileParameters& parameters,
                                            std::weak_ptr<EnemyBase> target = {}) {
    // The missile gets an empty shooter, so no test here covers a missile meeting the one who
    // fired it.
    auto missile = MissileBullet1::CreateShared(parameters, std::weak_ptr<box2d::Body>(), target);
    bullets.Add(missile, from, angle);
    return missile;
  }
  // The predicates return the result of a dynamic_cast, and a null pointer counts as no match. An
  // object derived from the asked type would be counted too.
  int Count(auto isKind) const {
    return static_cast<int>(
        std::ranges::count_if(effects, [&](const auto& effect) { return isKind(effect.get()); }));
  }
  int Fireballs() const {
    return Count([](const EffectBase* effect) { return dynamic_cast<const Explosion2*>(effect); });
  }
  int Puffs() const {
    return Count([](const EffectBase* effect) { return dynamic_cast<const Smoke1*>(effect); });
  }
};

const RocketParameters kRocket{.attackPower = 120,
                               .speed = 600,
                               .aliveFrames = 45,
                               .explosionRange = 110,
                               .explosionPower = 600,
                               .effectScale = 2};
// The gap between ignition (24) and blast (130) lets a test set the mine off with one victim and
// hurt others that stand well outside the ignition range.
const MineParameters kMine{.attackPower = 250,
                           .ignitionRange = 24,
                           .explosionRange = 130,
                           .explosionPower = 600,
                           .effectScale = 2.35f};

TEST_F(ExplosionsTest, ARocketFiredIntoAWallBlowsUpInThatTickAndHurtsItsShooter) {
  Victim& shooter = Place(ContactKind::Character, 0, 0);
  Victim& wall = Wall(90, 0, 40, 400);
  // At 400 it is far outside the blast range of 110, wherever on the way to the wall the rocket
  // ends.
  Victim& far = Place(ContactKind::Enemy, 0, 400);
  const auto rocket = FireRocket({0, 0}, 0, kRocket, shooter.body);
  int ticks = 0;
  // The limit of 30 ticks stays below the rocket's 45 alive frames, so its end in this loop cannot
  // come from age.
  while (wall.hits == 0 && ticks < 30) {
    EXPECT_FALSE(rocket.expired());
    EXPECT_TRUE(shooter.blasts.empty());
    Tick();
    ++ticks;
  }
  EXPECT_LT(ticks, 30);
  EXPECT_TRUE(rocket.expired()) << "gone in the tick of its first contact";
  ASSERT_EQ(shooter.blasts.size(), 1u);
  EXPECT_EQ(shooter.blasts[0].damage, 120);
  EXPECT_LT(shooter.blasts[0].impulseX, 0) << "pushed away from the blast";
  EXPECT_TRUE(far.blasts.empty());
  EXPECT_EQ(shooter.hits, 0) << "a rocket deals no damage of its own";
  EXPECT_EQ(Fireballs(), 1);
  EXPECT_EQ(Plays(kExplosionSound), 1);
}

TEST_F(ExplosionsTest, ABlastHurtsWhatItsCircleReachesInFullAndNothingBeyond) {
  Victim& atCentre = Place(ContactKind::EnemySpawnObject, 0, 0, 10);
  // 145 away with a radius of 20: its edge is 125 from the centre, inside the 130 of the blast.
  Victim& nearEdge = Place(ContactKind::Character, 0, -145);
  // The same distance as the near edge victim but along x, so that the push is checked on both
  // axes.
  Victim& partner = Place(ContactKind::Character, 145, 0);
  // With the radius of 20 its edge is 155 - 20 = 135 from the centre, just past the 130 of the
  // blast.
  Victim& beyond = Place(ContactKind::Character, 0, 155);
  // This one sets the mine off: its edge is 43 - 20 = 23 from the centre, within the ignition
  // range of 24.
  Victim& trigger = Place(ContactKind::Enemy, -43, 0);
  const auto mine = LayMine({0, 0}, kMine);
  Tick(2);
  EXPECT_TRUE(mine.expired());
  for (Victim* victim : {&atCentre, &nearEdge, &partner, &trigger}) {
    ASSERT_EQ(victim->blasts.size(), 1u);
    EXPECT_EQ(victim->blasts[0].damage, 250) << "no fall-off";
  }
  EXPECT_TRUE(beyond.blasts.empty());
  // The impulse is the explosion power times 0.02, here 12, and like the damage it does not weaken
  // with distance.
  const float push = 600 * 0.02f;
  // The direction from the centre to this victim has no length. The exact comparison also fails on
  // NaN, which dividing by that length would give.
  EXPECT_EQ(atCentre.blasts[0].impulseX, 0) << "nowhere to push";
  EXPECT_EQ(atCentre.blasts[0].impulseY, 0);
  EXPECT_NEAR(nearEdge.blasts[0].impulseX, 0, 1e-4);
  EXPECT_NEAR(nearEdge.blasts[0].impulseY, -push, 1e-4);
  EXPECT_NEAR(partner.blasts[0].impulseX, push, 1e-4);
  EXPECT_LT(trigger.blasts[0].impulseX, 0);
}

TEST_F(ExplosionsTest, AMineWaitsUnderItsLayerAndGoesOffOnceTheyStepBackOnIt) {
  Victim& layer = Place(ContactKind::Character, 0, 0);
  const auto mine = LayMine({0, 0}, kMine, layer.body);
  Tick(30);
  EXPECT_FALSE(mine.expired()) << "it does not go off under its layer";
  EXPECT_TRUE(mine.lock()->InsideShooter());
  // Moved by hand to 200, the layer is clear of the mine and of its blast. The two ticks after
  // this let the mine notice that the contact has ended, and from then on its layer can set it
  // off.
  layer.body->SetPositionPixels(200, 0);
  Tick(2);
  EXPECT_FALSE(mine.lock()->InsideShooter());
  Tick(1000);
  EXPECT_FALSE(mine.expired()) << "a mine never ages";
  EXPECT_TRUE(layer.blasts.empty());
  // The layer now walks back under its own velocity, so the second contact begins through ordinary
  // physics steps.
  layer.body->SetVelocityPixels(-600, 0);
  Tick(12);
  EXPECT_TRUE(mine.expired());
  ASSERT_EQ(layer.blasts.size(), 1u);
  EXPECT_EQ(layer.blasts[0].damage, 250);
  EXPECT_EQ(Plays(kExplosionSound), 1);
}

TEST_F(ExplosionsTest, AShellThatStrikesAsItsLifeRunsOutVanishesWithoutABlast) {
  // Time a rocket's flight to the wall, then give one that much life and no more.
  int flight = 0;
  {
    Wall(200, 0, 40, 400);
    const auto rocket = FireRocket({0, 0}, 0, kRocket);
    while (!rocket.expired()) {
      Tick();
      ++flight;
    }
    ASSERT_EQ(Fireballs(), 1);
  }
  // Placed after the first rocket has blown up, so that any blast it records could come only from
  // the second.
  Victim& witness = Place(ContactKind::Character, 150, 60);
  RocketParameters shortLived = kRocket;
  // Contact and end of life now fall in the same tick. The test fixes which one wins: the rocket
  // is dropped for its age and its contact causes nothing.
  shortLived.aliveFrames = flight;
  FireRocket({0, 0}, 0, shortLived);
  Tick(flight);
  EXPECT_EQ(bullets.size(), 0u);
  // The one fireball is still that of the first rocket.
  EXPECT_EQ(Fireballs(), 1);
  EXPECT_TRUE(witness.blasts.empty());
}

const MissileParameters kMissile{.attackPower = 80,
                                 .speed = 300,
                                 .aliveFrames = 200,
                                 .straightTime = 10,
                                 .rotSpeed = 0.1f,
                                 .explosionRange = 80,
                                 .explosionPower = 300,
                                 .effectScale = 1.45f};

// The missile must still be alive, because the locked pointer is used unchecked. The angle is in
// radians.
float AngleOf(const std::weak_ptr<MissileBullet1>& missile) {
  return missile.lock()->GetBody()->Get()->GetAngle();
}

TEST_F(ExplosionsTest, AMissileFliesStraightThenTurnsOntoItsTargetAndTakesItsDirection) {
  // Straight down from the start, so the missile has to turn by about a quarter circle, from 0 to
  // roughly 1.57.
  auto target = std::make_shared<StandingEnemy>(*world, 0, 3000);
  const auto missile = FireMissile({0, 0}, 0, kMissile, target);
  Tick(10);
  EXPECT_FLOAT_EQ(AngleOf(missile), 0) << "straight for its first 10 updates";
  EXPECT_EQ(Puffs(), 10) << "a puff of smoke each frame";
  float turned = 0;
  for (int update = 11; update < 40; ++update) {
    const float before = AngleOf(missile);
    // Stepping the world and updating the bullets separately, instead of calling Tick, exposes the
    // position that the missile aims from in this update.
    world->Step();
    const Vec2 from = missile.lock()->GetBody()->GetPositionPixels();
    const float toTarget = std::atan2(3000 - from.y, 0 - from.x);
    bullets.Update();
    const float after = AngleOf(missile);
    // While more than 0.1 remains, the missile turns by exactly its rotSpeed. With 1.5 turned and
    // 0.07 left it takes the target's angle outright instead of overshooting.
    if (toTarget - before > 0.1f) {
      EXPECT_NEAR(after - before, 0.1f, 1e-5) << update;
      turned += 0.1f;
    } else {
      EXPECT_FLOAT_EQ(after, toTarget) << "the last turn takes the target's direction";
      break;
    }
  }
  // Shows that the loop went through about 15 full turns before the last one, and did not leave on
  // an early jump to the target.
  EXPECT_GT(turned, 1.4f);
  // Whatever the body points at, it flies that way at its speed.
  const Vec2 velocity = missile.lock()->GetBody()->GetVelocityPixels();
  EXPECT_NEAR(std::hypot(velocity.x, velocity.y), 300, 0.1);
  EXPECT_NEAR(std::atan2(velocity.y, velocity.x), AngleOf(missile), 1e-4);
}

TEST_F(ExplosionsTest, AMissileWhoseTargetDiesFliesOnAsItWas) {
  auto target = std::make_shared<StandingEnemy>(*world, 0, 3000);
  const auto missile = FireMissile({0, 0}, 0, kMissile, target);
  Tick(13);
  const float heading = AngleOf(missile);
  // Ten straight updates and then three turns of 0.1 give about 0.3.
  EXPECT_GT(heading, 0.25f);
  target.reset();
  Tick(20);
  EXPECT_FLOAT_EQ(AngleOf(missile), heading);
  // A new enemy on the same spot must not be picked up: the missile follows the object it was
  // given, not the place.
  target = std::make_shared<StandingEnemy>(*world, 0, 3000);
  Tick(5);
  EXPECT_FLOAT_EQ(AngleOf(missile), heading) << "a lost target is lost for good";
}

TEST_F(ExplosionsTest, AMissileWithoutATargetNeverTurnsAndEndsWithoutABlast) {
  MissileParameters parameters = kMissile;
  parameters.aliveFrames = 30;
  const auto missile = FireMissile({0, 0}, 0.5f, parameters);
  Tick(29);
  EXPECT_FLOAT_EQ(AngleOf(missile), 0.5f);
  Tick();
  EXPECT_TRUE(missile.expired());
  EXPECT_EQ(Fireballs(), 0);
  // The thirtieth update ends the missile and leaves no puff, so there is one fewer than its alive
  // frames.
  EXPECT_EQ(Puffs(), 29);
}

TEST_F(ExplosionsTest, AMissileBlowsUpOnWhatItMeets) {
  Victim& enemy = Place(ContactKind::Enemy, 200, 0);
  const auto missile = FireMissile({0, 0}, 0, kMissile);
  // Far fewer ticks than its 200 alive frames, so the missile ends by contact.
  Tick(30);
  EXPECT_TRUE(missile.expired());
  ASSERT_EQ(enemy.blasts.size(), 1u);
  EXPECT_EQ(enemy.blasts[0].damage, 80);
  EXPECT_EQ(Fireballs(), 1);
}

TEST_F(ExplosionsTest, ShellsAreDrawnPointingWhereTheyFlyAndMinesUnderEverything) {
  struct Case {
    const char* name;
    std::function<void()> fire;
    platform::Vec3 pivot;
    float depth;
  };
  const Case cases[] = {
      {"rocket",
       [&] {
         FireRocket({100, 100}, kPi / 2, kRocket);
       },
       {24, 8, 0},
       0.07f},
      {"missile",
       [&] {
         FireMissile({100, 100}, kPi / 2, kMissile);
       },
       {24, 8, 0},
       0.07f},
      {"mine",
       [&] {
         LayMine({100, 100}, kMine);
       },
       {32, 32, 0},
       0.9f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Loading has to empty the list as well: the shell of the previous case is still alive, and
    // exactly one sprite is expected below.
    EXPECT_EQ(bullets.LoadResources(), S_OK);
    test.fire();
    Tick();
    const auto drawn = Record([&] { bullets.Draw(*MainSprite, platform::Matrix{}); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].centre, test.pivot);
    EXPECT_EQ(drawn[0].state.blend, platform::kAlphaBlend);
    EXPECT_NEAR(drawn[0].Depth(), test.depth, 1e-6);
    // The depth tells shells from mines, which have no nose to check. The points are the middles
    // of the picture's right and left edges, and y grows down the screen.
    if (test.depth < 0.5f) {
      const platform::Vec3 nose = drawn[0].Place(48, 8);
      const platform::Vec3 tail = drawn[0].Place(0, 8);
      EXPECT_NEAR(nose.x, tail.x, 0.01);
      EXPECT_GT(nose.y, tail.y) << "it flies down the screen";
    }
  }
}

}  // namespace
}  // namespace ostrel_game::test
