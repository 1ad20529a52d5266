/*
 * Fires bullets into a small physics world and checks their flight, their end, and what they do to
 * victims, walls and their shooter. A test places victims or walls, fires through the bullet
 * manager, and calls Tick to step the world. It then reads the live bullets, the effects left
 * behind, the counters on the victims and the sounds played. One test leaves the physics out and
 * delivers contact reports by hand to control their order. Distances assume thirty steps a second,
 * so a speed of 600 moves a bullet 20 pixels a tick.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "actors/bullets/bound_bullet.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/effects/burst_effects.h"
#include "app/globals.h"
#include "tests/actors/bullet_world.h"

namespace ostrel_game::test {
namespace {

using box2d::ContactKind;
using platform::Vec2;

constexpr const char* kHitSound = "data/sound/se_charbullet_hit1.wav";
constexpr const char* kReboundSound = "data/sound/se_rebound.wav";
constexpr platform::Color kBlue = platform::ColorArgb(255, 100, 100, 255);
constexpr float kPi = std::numbers::pi_v<float>;
// The victim decides the spark colour, not the bullet's tint: enemies and spawners give blue,
// characters red.
constexpr platform::Color kBlueSpark = platform::ColorArgb(255, 50, 50, 230);
constexpr platform::Color kRedSpark = platform::ColorArgb(255, 230, 50, 50);

class BulletsTest : public ::testing::Test, protected BulletWorld {
 protected:
  // The parameters are damage, speed in pixels per second and life in updates. A caller that
  // stores the returned pointer keeps the bullet alive after the manager drops it, so tests of
  // release hold a weak or raw pointer instead.
  std::shared_ptr<NormalBullet> FireNormal(Vec2 from, float angle,
                                           BulletParameters parameters = {10, 900, 60},
                                           std::weak_ptr<box2d::Body> shooter = {}) {
    auto bullet = NormalBullet::CreateShared(parameters, kBlue, std::move(shooter));
    bullets.Add(bullet, from, angle);
    return bullet;
  }
  std::shared_ptr<BoundBullet> FireBound(Vec2 from, float angle,
                                         BulletParameters parameters = {10, 900, 90},
                                         std::weak_ptr<box2d::Body> shooter = {}) {
    auto bullet = BoundBullet::CreateShared(parameters, std::move(shooter));
    bullets.Add(bullet, from, angle);
    return bullet;
  }
  /// The colours of the sparks left so far.
  std::vector<platform::Color> Sparks() {
    // Draws one effect at a time, so the first recorded sprite belongs to it; at(0) throws if
    // nothing was drawn. Sparks darken with age, so the colour must be read soon after the hit.
    std::vector<platform::Color> colors;
    for (const auto& effect : effects) {
      if (!dynamic_cast<const BulletHitEffect1*>(effect.get())) continue;
      colors.push_back(Record([&] { effect->Draw(*MainSprite, platform::Matrix{}); }).at(0).color);
    }
    return colors;
  }
};

TEST_F(BulletsTest, ANormalBulletFliesStraightAndEndsOnItsLastFrame) {
  // Holding the body weakly lets expired() show at the end that nothing else kept it.
  const std::weak_ptr<box2d::Body> body = FireNormal({100, 100}, kPi / 2, {10, 600, 30})->GetBody();
  EXPECT_EQ(bullets.size(), 1u);
  Tick(29);
  ASSERT_EQ(bullets.size(), 1u);
  const Vec2 position = body.lock()->GetPositionPixels();
  EXPECT_NEAR(position.x, 100, 0.01);
  // At 20 pixels a tick, 29 ticks cover 580 pixels: y goes from 100 to 680, down the screen.
  EXPECT_NEAR(position.y, 100 + 600 * 29 / 30.0, 0.5);
  Tick();
  EXPECT_EQ(bullets.size(), 0u) << "removed on its 30th update";
  EXPECT_TRUE(body.expired()) << "its body went with it";
}

TEST_F(BulletsTest, ABulletWithoutLifeEndsAtItsFirstUpdate) {
  // Life is unsigned, so a zero counted down before it is compared would wrap to about four
  // billion updates.
  for (const std::uint32_t life : {0u, 1u}) {
    FireNormal({0, 0}, 0, {10, 600, life});
    Tick();
    EXPECT_EQ(bullets.size(), 0u) << life;
  }
}

TEST_F(BulletsTest, ADeadBulletsMemoryGoesBackToItsPool) {
  // A raw pointer, because a shared one would keep the bullet alive and its memory out of the
  // pool. It is compared as an address and not dereferenced.
  const NormalBullet* first = FireNormal({0, 0}, 0, {10, 600, 1}).get();
  Tick();
  EXPECT_EQ(bullets.size(), 0u);
  EXPECT_EQ(FireNormal({0, 0}, 0).get(), first);
}

TEST_F(BulletsTest, TheManagerRefusesAnEmptyBulletAndKeepsTheRest) {
  FireNormal({0, 0}, 0, {10, 600, 2});
  FireNormal({0, 100}, 0, {10, 600, 4});
  debug.Take();
  bullets.Add(nullptr, {0, 0}, 0);
  EXPECT_NE(debug.Take(), "");
  EXPECT_EQ(bullets.size(), 2u);
  Tick(2);
  EXPECT_EQ(bullets.size(), 1u);
  EXPECT_EQ(bullets.LoadResources(), S_OK) << "a retry";
  EXPECT_EQ(bullets.size(), 0u);
}

TEST_F(BulletsTest, ABulletDrawsTheFrameOfItsAgePointingWhereItFlies) {
  const auto bullet = FireNormal({200, 300}, -kPi / 2);
  const auto frameAt = [&] {
    const test_support::DrawnSprites drawn =
        Record([&] { bullets.Draw(*MainSprite, platform::Matrix{}); });
    EXPECT_EQ(drawn.size(), 1u);
    return drawn.at(0);
  };
  Tick(13);
  const auto sprite = frameAt();
  // Frames are stacked downwards: age 13 starts at 13 * 128 = 1664. The next update wraps to row
  // 0, so the cycle has 14 frames.
  EXPECT_EQ(sprite.source, (platform::Rect{0, 13 * 128, 128, 14 * 128}));
  EXPECT_EQ(sprite.centre, (platform::Vec3{106, 64, 0}));
  EXPECT_EQ(sprite.color, kBlue);
  EXPECT_EQ(sprite.state.blend, platform::kShadedLightBlend);
  // The head leads: it points up the screen, the way the bullet flies.
  const platform::Vec3 head = sprite.Place(106, 64);
  const platform::Vec3 tail = sprite.Place(0, 64);
  EXPECT_NEAR(head.x, tail.x, 0.01);
  EXPECT_LT(head.y, tail.y);
  EXPECT_NEAR(tail.y - head.y, 106 * 0.28, 0.01);
  EXPECT_NEAR(head.z, 0.07, 1e-6);
  Tick();
  EXPECT_EQ(frameAt().source, (platform::Rect{0, 0, 128, 128}));
}

TEST_F(BulletsTest, ABulletStrikesAnEnemyOnceWithASparkAndASound) {
  Victim& enemy = Place(ContactKind::Enemy, 300, 0);
  FireNormal({0, 0}, 0, {25, 1200, 60});
  Tick(10);
  EXPECT_EQ(bullets.size(), 0u);
  EXPECT_EQ(enemy.touches, 1);
  EXPECT_EQ(enemy.hits, 1);
  EXPECT_EQ(enemy.damage, 25);
  EXPECT_EQ(Plays(kHitSound), 1);
  EXPECT_EQ(Sparks(), std::vector{kBlueSpark});
  EXPECT_NEAR(effects.begin()->get()->X(), 280, 3) << "at the point of contact";
  EXPECT_NEAR(effects.begin()->get()->Y(), 0, 3);
}

TEST_F(BulletsTest, ABulletThatTouchesTwoVictimsAtOnceHurtsOnlyOne) {
  for (const ContactKind kind : {ContactKind::Enemy, ContactKind::Character}) {
    // Both stand equally far from the line of flight, so the bullet meets them in the same step.
    Victim& upper = Place(kind, 200, -21);
    Victim& lower = Place(kind, 200, 21);
    FireNormal({0, 0}, 0, {25, 1500, 60});
    Tick(6);
    EXPECT_EQ(bullets.size(), 0u);
    EXPECT_EQ(upper.touches + lower.touches, 2) << "it met both";
    EXPECT_EQ(upper.hits + lower.hits, 1);
    EXPECT_EQ(upper.damage + lower.damage, 25);
    // Destroys this round's victims, so the next kind meets just its own pair; upper and lower
    // dangle from here on.
    victims.clear();
  }
  EXPECT_EQ(Plays(kHitSound), 2);
}

// The physics glue reports each contact to both objects, in an order that depends on the shapes.
TEST_F(BulletsTest, OnlyTheFirstVictimHearsOfABulletWhateverTheOrderOfTheReports) {
  struct Case {
    const char* name;
    bool wallFirst;
    // One entry per victim: true when the bullet gets its PostSolve before the victim gets its
    // own.
    bool bulletHearsFirst[2];
  };
  const Case cases[] = {
      {"bullet first", false, {true, true}}, {"victims first", false, {false, false}},
      {"mixed", false, {true, false}},       {"mixed the other way", false, {false, true}},
      {"after a wall", true, {false, true}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto bullet = NormalBullet::CreateShared(BulletParameters{7, 600, 60}, kBlue,
                                                   std::weak_ptr<box2d::Body>());
    Victim wall(ContactKind::MapchipInvisibleWall);
    Victim first(ContactKind::Enemy);
    Victim second(ContactKind::Enemy);
    const auto report = [&](Victim& victim, bool bulletHearsFirst) {
      if (bulletHearsFirst) bullet->PostSolve(victim, {});
      victim.PostSolve(*bullet, {});
      if (!bulletHearsFirst) bullet->PostSolve(victim, {});
    };
    // A wall reported earlier does not use up the bullet's one hit; the first victim still loses
    // 7.
    if (test.wallFirst) report(wall, true);
    report(first, test.bulletHearsFirst[0]);
    report(second, test.bulletHearsFirst[1]);
    // A repeated report of the same contact must not hurt the first victim twice.
    report(first, test.bulletHearsFirst[0]);
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(first.damage, 7);
    EXPECT_EQ(second.hits, 0);
    EXPECT_TRUE(bullet->IsDead());
  }
}

TEST_F(BulletsTest, ABulletStrikesCharactersAndSpawnersWithTheirSparks) {
  Victim& character = Place(ContactKind::Character, 300, 0);
  Victim& spawner = Place(ContactKind::EnemySpawnObject, 300, 300, 50);
  FireNormal({0, 0}, 0);
  FireNormal({0, 300}, 0);
  Tick(15);
  EXPECT_EQ(std::pair(character.hits, spawner.hits), std::pair(1, 1));
  EXPECT_THAT(Sparks(), ::testing::UnorderedElementsAre(kRedSpark, kBlueSpark));
  EXPECT_EQ(Plays(kHitSound), 2);
}

TEST_F(BulletsTest, ANormalBulletVanishesSilentlyOnAWall) {
  Wall(300, 0, 64, 64);
  FireNormal({0, 0}, 0);
  Tick(12);
  EXPECT_EQ(bullets.size(), 0u);
  EXPECT_EQ(Plays(kHitSound), 0);
  EXPECT_TRUE(Sparks().empty());
}

TEST_F(BulletsTest, ABoundBulletRingsOffWallsUntilItsLifeEnds) {
  Wall(300, 0, 64, 64);
  const std::weak_ptr<BoundBullet> bullet = FireBound({0, 0}, 0, {10, 900, 40});
  Tick(12);
  EXPECT_EQ(Plays(kReboundSound), 1);
  EXPECT_EQ(bullets.size(), 1u);
  EXPECT_LT(bullet.lock()->GetBody()->GetVelocityPixels().x, -850) << "it came back at its speed";
  // 12 + 27 = 39 updates leave a life of 40 one short of its end; rebounds do not extend or
  // shorten it.
  Tick(27);
  EXPECT_EQ(bullets.size(), 1u);
  Tick();
  EXPECT_EQ(bullets.size(), 0u);
  EXPECT_EQ(Plays(kHitSound), 0);
}

TEST_F(BulletsTest, ABulletLeavesItsShooterUnharmedAndCanStrikeItOnTheWayBack) {
  Victim& shooter = Place(ContactKind::Character, 0, 0);
  Wall(300, 0, 64, 64);
  std::weak_ptr<BoundBullet> bullet = FireBound({0, 0}, 0, {10, 600, 90}, shooter.body);
  EXPECT_TRUE(bullet.lock()->InsideShooter());
  Tick();
  EXPECT_TRUE(bullet.lock()->InsideShooter());
  // After one tick the bullet is 20 pixels from the shooter's centre and still counts as inside;
  // after four it is 80 pixels away and has left.
  Tick(3);
  EXPECT_FALSE(bullet.lock()->InsideShooter());
  EXPECT_EQ(shooter.touches, 0);
  // Forty more ticks cover 800 pixels, enough to reach the wall and return.
  Tick(40);
  EXPECT_EQ(Plays(kReboundSound), 1);
  EXPECT_EQ(shooter.hits, 1) << "a rebound can hit the player who fired it";
  EXPECT_EQ(shooter.damage, 10);
  EXPECT_EQ(Sparks(), std::vector{kRedSpark});
  EXPECT_EQ(bullets.size(), 0u);
}

TEST_F(BulletsTest, ABulletWhoseShooterIsGoneMeetsCharactersAtOnce) {
  Victim& shooter = Place(ContactKind::Character, 0, 0);
  const auto bullet = FireNormal({0, 0}, 0, {10, 600, 90}, shooter.body);
  // The bullet's weak pointer now finds no shooter. One tick takes it just 20 pixels, where a
  // living shooter would still count as around it, so the false below comes from the loss and not
  // from distance.
  shooter.body.reset();
  Tick();
  EXPECT_FALSE(bullet->InsideShooter());
}

}  // namespace
}  // namespace ostrel_game::test
