/*
 * Fires enemy bullets of each kind through their manager and checks their bodies, their ageing,
 * their drawing and what they hit. A world step makes the contacts, and the manager's update then
 * acts on them, ages the bullets and lets go of the finished ones. Updating without stepping
 * therefore isolates ageing, swinging and animation from collisions. Results are read from
 * players' hit points, the effect list and the sounds played.
 */
#include "actors/enemies/bullets/enemy_bullets.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "actors/effects/burst_effects.h"
#include "actors/enemies/pooled.h"
#include "actors/items/items.h"
#include "app/globals.h"
#include "stage/field/walls.h"
#include "tests/actors/enemy_stage.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kHitSound = "data/sound/se_enemybullet_normal_hit.wav";

class EnemyBulletsTest : public ::testing::Test, protected EnemyStage {
 protected:
  // The manager shares the bullet with the caller. A test that watches for a bullet's end must
  // keep the result as a weak pointer, or its own reference would hold the bullet alive.
  template <class Bullet, class... Args>
  std::shared_ptr<Bullet> Fire(Vec2 from, float angle, Args... args) {
    auto bullet = CreatePooled<Bullet>(args...);
    enemyBullets.Add(bullet, from, angle);
    return bullet;
  }
  void Step(int ticks = 1) {
    for (int tick = 0; tick < ticks; ++tick) {
      world->Step();
      enemyBullets.Update();
    }
  }
  // An effect's colour is read by drawing it and looking at its first sprite. The top byte, the
  // alpha, is masked off so that a fading spark still matches.
  int Sparks(platform::Color color) {
    int count = 0;
    for (const auto& effect : effects) {
      if (!dynamic_cast<const BulletHitEffect1*>(effect.get())) continue;
      count += (Record([&] { effect->Draw(*MainSprite, {}); }).at(0).color & 0xFFFFFF) ==
               (color & 0xFFFFFF);
    }
    return count;
  }
};

TEST_F(EnemyBulletsTest, EachKindHasItsBodyItsLifeAndItsLook) {
  struct Case {
    const char* name;
    // A function, not a finished bullet, so that each one is fired when its turn comes and is
    // alone in the manager when drawn.
    std::function<std::shared_ptr<EnemyBullet>()> fire;
    bool circle;
    float size;
    float density;
    int life;
    platform::Vec3 centre;
    float scale;
    platform::Color color;
    platform::Rect source;
  };
  const int laserLife = ParameterFile::Instance().GetInt("EnemyLisarBullet.SurvivalCountMax");
  ASSERT_GT(laserLife, 0);
  const Case cases[] = {
      {"normal",
       [&] {
         return Fire<EnemyNormalBullet>({0, 0}, 0, 7, 300.0f, 37);
       },
       false,
       5,
       0.01f,
       37,
       {106, 64, 0},
       1,
       0xFFFF2828,
       {0, 0, 127, 127}},
      {"snow",
       [&] {
         return Fire<EnemySnowBullet>({0, 0}, 0, 7, 300.0f);
       },
       true,
       20,
       0.5f,
       600,
       {64, 64, 0},
       0.5f,
       0xFF3232FF,
       {0, 0, 128, 128}},
      {"flake",
       [&] {
         return Fire<EnemySnowBullet1>({0, 0}, 0, 7, 300.0f);
       },
       true,
       5,
       0.01f,
       5000,
       {32, 32, 0},
       0.5f,
       0xFFFFFFFF,
       {0, 0, 64, 64}},
      {"weaving",
       [&] {
         return Fire<EnemyShakeBullet>({0, 0}, 0, 7, 140.0f);
       },
       false,
       20,
       0.01f,
       600,
       {64, 64, 0},
       1,
       0xFF2828FF,
       {0, 0, 128, 128}},
      {"laser",
       [&] {
         return Fire<EnemyLaserBullet>({0, 0}, 0, 7, 1.0f);
       },
       false,
       32,
       0.01f,
       laserLife,
       {13.5f, 13.5f, 0},
       1,
       0xFF2828FF,
       {0, 0, 27, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::weak_ptr<EnemyBullet> bullet = c.fire();
    const b2Body& body = *bullet.lock()->GetBody()->Get();
    const b2Fixture& fixture = *body.GetFixtureList();
    EXPECT_EQ(fixture.GetType(), c.circle ? b2Shape::e_circle : b2Shape::e_polygon);
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    // A box carries the library's skin of polygon radius on each side.
    const float skin = c.circle ? 0 : 2 * b2_polygonRadius * 50;
    // The factor 50 turns world units into pixels. For a circle the size is the radius, so 20 must
    // measure 40 across; for a box it is the side, measured with the skin taken off.
    EXPECT_NEAR((box.upperBound.x - box.lowerBound.x) * 50 - skin, c.circle ? 2 * c.size : c.size,
                0.05);
    EXPECT_FLOAT_EQ(fixture.GetDensity(), c.density);
    EXPECT_EQ(fixture.GetFilterData().categoryBits, 0x0004);
    // 0xFFF1 leaves out 0x0002, 0x0004 and 0x0008. The last two are the categories of enemy
    // bullets and enemies, so shots pass through each other and their own side.
    EXPECT_EQ(fixture.GetFilterData().maskBits, 0xFFF1);
    // Box2D sweeps bodies marked as bullets against moving bodies too, so a fast shot cannot skip
    // over a target between two steps.
    EXPECT_TRUE(body.IsBullet());
    EXPECT_FLOAT_EQ(body.GetAngularDamping(), 100);
    const auto sprites = Record([&] { enemyBullets.Draw(*MainSprite, {}); });
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].centre, c.centre);
    EXPECT_EQ(sprites[0].color, c.color);
    EXPECT_EQ(sprites[0].source, c.source);
    // The length of the transform's first row is the scale whatever way the sprite is turned.
    EXPECT_NEAR(std::hypot(sprites[0].transform.m[0][0], sprites[0].transform.m[0][1]), c.scale,
                1e-5);
    EXPECT_NEAR(sprites[0].Depth(), 0.07, 1e-6);
    // Light over its own shadow, so that it shows on snow too.
    EXPECT_EQ(sprites[0].state.blend, platform::kShadedLightBlend);
    // Without a step it meets nothing and only ages.
    for (int update = 1; update < c.life; ++update) enemyBullets.Update();
    EXPECT_FALSE(bullet.expired()) << "alive through update " << c.life - 1;
    enemyBullets.Update();
    EXPECT_TRUE(bullet.expired()) << "gone in its update " << c.life;
  }
}

TEST_F(EnemyBulletsTest, ABulletHurtsEveryCharacterItTouchesWithASparkAndASoundAndGoesOnce) {
  CharacterBase& first = AddPlayer(400, 300);
  CharacterBase& second = AddPlayer(400, 336);
  const std::uint32_t full = first.HitPoint();
  // Wide enough to touch both at once when it arrives between them.
  const std::weak_ptr<EnemySnowBullet> ball = Fire<EnemySnowBullet>({200, 318}, 0, 23, 900.0f);
  for (int tick = 0; tick < 30 && !ball.expired(); ++tick) Step();
  EXPECT_TRUE(ball.expired());
  EXPECT_EQ(first.HitPoint(), full - 23);
  EXPECT_EQ(second.HitPoint(), full - 23);
  EXPECT_EQ(Sparks(platform::ColorArgb(255, 230, 50, 50)), 2);
  EXPECT_EQ(Plays(kHitSound), 2);
  EXPECT_EQ(enemyBullets.size(), 0u);
}

TEST_F(EnemyBulletsTest, ABulletHitsOnTheLastFrameOfItsLife) {
  CharacterBase& player = AddPlayer(400, 300);
  const std::uint32_t full = player.HitPoint();
  // 30 pixels a step: the first never reaches the player's edge, about 20 pixels short of its
  // centre, in its two frames; the second does on its second.
  Fire<EnemyNormalBullet>({300, 300}, 0, 11, 900.0f, 2);
  Step(2);
  EXPECT_EQ(enemyBullets.size(), 0u);
  EXPECT_EQ(player.HitPoint(), full);
  // This one is at 360 after one step and 390 after two, past the player's edge near 380. Its life
  // ends in that same update, so the hit must count before age removes the bullet.
  Fire<EnemyNormalBullet>({330, 300}, 0, 11, 900.0f, 2);
  Step(2);
  EXPECT_EQ(player.HitPoint(), full - 11);
}

TEST_F(EnemyBulletsTest, OnlyInvisibleWallsStopThemAndSilently) {
  MapchipInvisibleWall wall(800, 300, *world);
  ProvisionalWall barrier(300, 300, 8, *world);
  enemies.AddSpawnObject({450, 300}, 0);
  enemies.AddGroup({600, 300}, EnemyType::SnowSlaveBurst, 0);
  objects.Add(std::make_shared<HPUpItem>(), 700, 300, 0);
  Fire<EnemyNormalBullet>({150, 280}, 0, 5, 600.0f, 200);
  const std::weak_ptr<EnemyLaserBullet> laser = Fire<EnemyLaserBullet>({150, 300}, 0, 5, 1.0f);
  Fire<EnemySnowBullet1>({150, 320}, 0, 5, 600.0f);
  Step(20);
  EXPECT_EQ(enemyBullets.size(), 3u) << "through the barrier, the spawner, the enemy and the item";
  EXPECT_EQ(enemies.Groups().front()->GetLeader()->HitPoint(),
            enemies.Groups().front()->GetLeader()->MaxHitPoint());
  // The two shots at 600 cover 20 pixels a step, so 40 steps would carry them from 150 to 950,
  // beyond the wall at 800. The normal shot has used 40 of its 200 updates, so age cannot have
  // ended it.
  Step(20);
  EXPECT_EQ(enemyBullets.size(), 0u) << "but not through the wall";
  EXPECT_EQ(Plays(kHitSound), 0);
  EXPECT_EQ(effects.size(), 0u);
}

TEST_F(EnemyBulletsTest, AWeavingShotSwingsToNinetyDegreesEachSideTwoDegreesAFrame) {
  const auto shot = Fire<EnemyShakeBullet>({0, 0}, 0, 5, 140.0f);
  std::vector<int> switches;
  std::int32_t direction = shot->SwingDirection();
  float before = shot->Heading();
  for (int update = 1; update <= 140; ++update) {
    enemyBullets.Update();
    if (shot->SwingDirection() != direction) {
      switches.push_back(update);
      direction = shot->SwingDirection();
      EXPECT_FLOAT_EQ(shot->Heading(), before) << "a frame that switches does not turn";
    }
    before = shot->Heading();
  }
  // From heading 0, 45 updates of two degrees reach 90 and the 46th just switches. The way to the
  // other side is 180 degrees, 90 updates up to the 136th, so the next switch is in the 137th.
  EXPECT_THAT(switches, testing::ElementsAre(46, 137));
  const Vec2 velocity = shot->GetBody()->GetVelocityPixels();
  EXPECT_NEAR(std::hypot(velocity.x, velocity.y), 140, 0.01) << "at a constant speed";
  EXPECT_NEAR(std::atan2(velocity.y, velocity.x), shot->Heading(), 1e-5);
}

TEST_F(EnemyBulletsTest, TheRedCometPlaysItsFourteenCellsOverAndOver) {
  Fire<EnemyNormalBullet>({0, 0}, kPi / 2, 5, 300.0f, 100);
  std::vector<int> tops;
  for (int frame = 0; frame < 16; ++frame) {
    // The cells are stacked 128 pixels apart, so the division gives the cell's number. Drawing
    // before updating makes the first entry cell 0.
    tops.push_back(Record([&] { enemyBullets.Draw(*MainSprite, {}); }).at(0).source.top / 128);
    enemyBullets.Update();
  }
  EXPECT_THAT(tops, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1));
}

TEST_F(EnemyBulletsTest, TheManagerLetsGoOfItsBulletsWhenLoadingAgain) {
  Fire<EnemyNormalBullet>({0, 0}, 0, 5, 300.0f, 100);
  Fire<EnemySnowBullet1>({0, 0}, 0, 5, 300.0f);
  // The fixture has already loaded once, so this is a repeated load, and it must both succeed and
  // empty the list.
  EXPECT_EQ(enemyBullets.LoadResources(), S_OK);
  EXPECT_EQ(enemyBullets.size(), 0u);
}

}  // namespace
}  // namespace ostrel_game
