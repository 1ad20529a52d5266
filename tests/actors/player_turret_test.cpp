/*
 * Puts turrets into a small physics world and checks their shots, their turning, their contacts
 * and their drawing. The fixture binds small round tuning values, then a test places a turret and
 * perhaps some enemies and advances the stage with `Tick`. A tick steps the world before it
 * updates the objects, so the turret knows which enemies are in its circle by the time it turns
 * and fires. Results are read from the list sizes, the aim angle, the probes' notes and the
 * recorded sprites.
 */
#include "actors/items/player_turret.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "actors/bullets/normal_bullet.h"
#include "app/globals.h"
#include "tests/actors/stage_actors.h"
#include "tests/stage/probe.h"

namespace ostrel_game {
namespace {

using box2d::ContactKind;
using box2d::Probe;
using namespace test_support;
constexpr float kPi = std::numbers::pi_v<float>;

class PlayerTurretTest : public ::testing::Test, protected StageActors {
 protected:
  PlayerTurretTest() { TuneAlso({}); }

  /// The round numbers of these tests, and more.
  void TuneAlso(const std::map<std::string, std::string>& more) {
    // `Tune` starts again from the tuning file, so keys from an earlier call are lost. The four
    // base keys are therefore given anew here, and `more` is laid over them.
    std::map<std::string, std::string> keys = {{"PlayerTurret.AmmoMax", "3"},
                                               {"PlayerTurret.ShotInterval", "4"},
                                               {"PlayerTurret.TurnSpeed", "0.1"},
                                               {"PlayerTurret.SensorRadius", "300"}};
    for (const auto& [key, value] : more) keys[key] = value;
    Tune(keys);
  }

  // The test shares ownership with `objects`, so the aim can still be read after the turret has
  // left the list.
  std::shared_ptr<PlayerTurret> Place(float angle, float x = 500, float y = 500) {
    auto turret = std::make_shared<PlayerTurret>(1);
    objects.Add(turret, x, y, angle);
    return turret;
  }
  /// An enemy's body at rest, too heavy for the turret's bullets to push.
  std::unique_ptr<Probe> Enemy(float x, float y) {
    auto enemy = std::make_unique<Probe>(ContactKind::Enemy);
    enemy->body = world->CreateDynamicCircleBody(
        *enemy, x, y, 0, 14, {.density = 1e4f, .filter = box2d::CollisionCategory::Enemy});
    return enemy;
  }
  /// Where the enemy would lie at `angle` from the turret, 200 pixels away.
  static platform::Vec2 At(float angle) {
    // 200 pixels is inside the sensor radius of 300. The centre is the default position of
    // `Place`.
    return {500 + 200 * std::cos(angle), 500 + 200 * std::sin(angle)};
  }
};

TEST_F(PlayerTurretTest, WithoutATargetItFiresItsWholeAmmunitionAlongItsAimThenGoes) {
  const auto turret = Place(1.0f);
  objects.Update();  // The tick it is made in: the first shot leaves at once.
  std::vector<int> shotTicks = {0};
  for (int tick = 1; tick <= 12; ++tick) {
    const std::size_t fired = bullets.size();
    Tick();
    if (bullets.size() > fired) shotTicks.push_back(tick);
  }
  // Three shots, four ticks apart, the first on tick 0. The loop runs on to tick 12 to show that
  // no fourth shot follows.
  EXPECT_THAT(shotTicks, ::testing::ElementsAre(0, 4, 8));
  EXPECT_EQ(objects.size(), 0u);
  EXPECT_FLOAT_EQ(turret->AimAngle(), 1.0f);
}

TEST_F(PlayerTurretTest, AnAmmunitionOfNoneStillFiresOnce) {
  TuneAlso({{"PlayerTurret.AmmoMax", "0"}});
  Place(0);
  objects.Update();
  // The shot and the removal both happen in the single update above.
  EXPECT_EQ(bullets.size(), 1u);
  EXPECT_EQ(objects.size(), 0u);
}

TEST_F(PlayerTurretTest, ItTurnsByItsSpeedAndStopsOnTheTargetRatherThanPassIt) {
  const auto enemy = Enemy(At(0.25f).x, At(0.25f).y);
  const auto turret = Place(0);
  std::vector<float> aims;
  for (int i = 0; i < 4; ++i) {
    Tick();
    aims.push_back(turret->AimAngle());
  }
  // The third turn has only 0.05 left to go, less than the step of 0.1, so it ends on 0.25 and the
  // fourth changes nothing.
  EXPECT_THAT(aims, ::testing::ElementsAre(
                        ::testing::FloatNear(0.1f, 1e-4), ::testing::FloatNear(0.2f, 1e-4),
                        ::testing::FloatNear(0.25f, 1e-3), ::testing::FloatNear(0.25f, 1e-3)));
}

TEST_F(PlayerTurretTest, ItTurnsTheShortWayAndAimsAtTheNearestEnemy) {
  // With three rounds the turret would fire its last on tick 9, before the ten steps of 0.1 to the
  // enemy are done.
  TuneAlso({{"PlayerTurret.AmmoMax", "100"}});
  const auto far = Enemy(At(2.0f).x, At(2.0f).y);
  const auto nearPosition =
      platform::Vec2{500 + 100 * std::cos(-1.0f), 500 + 100 * std::sin(-1.0f)};
  const auto near = Enemy(nearPosition.x, nearPosition.y);
  const auto turret = Place(0);
  Tick();
  // The first step already goes the negative way: 1.0 back to the near enemy, not nearly 5.3
  // forward. The far enemy at 2.0 would have drawn it to +0.1.
  EXPECT_NEAR(turret->AimAngle(), -0.1f, 1e-4);
  Tick(20);
  EXPECT_NEAR(turret->AimAngle(), -1.0f, 1e-3);
}

TEST_F(PlayerTurretTest, AnEnemyThatLeavesTheCircleLeavesTheGunWhereItPointed) {
  TuneAlso({{"PlayerTurret.AmmoMax", "100"}});
  auto enemy = Enemy(At(kPi / 2).x, At(kPi / 2).y);
  const auto turret = Place(0);
  Tick(3);
  const float aim = turret->AimAngle();
  // The gun must have started to turn, yet be well short of pi / 2, or the unchanged aim below
  // would prove nothing.
  ASSERT_GT(aim, 0.25f);
  enemy->body->SetPositionPixels(500, 2000);
  Tick(3);
  EXPECT_FLOAT_EQ(turret->AimAngle(), aim);
}

TEST_F(PlayerTurretTest, NothingCollidesWithItsBase) {
  // Exactly behind the gun, so that it neither turns nor shoots this enemy.
  const auto enemy = Enemy(480, 500);
  Place(0);
  const auto character = std::make_unique<Probe>(ContactKind::Character);
  // This body is light, so even a small push from the base would show in its position. The second
  // turret stands 1000 pixels from the first, out of reach of the enemy there.
  character->body = world->CreateDynamicCircleBody(
      *character, 1505, 500, 0, 20, {.density = 1, .filter = box2d::CollisionCategory::Character});
  Place(kPi, 1500, 500);
  Tick(3);
  EXPECT_NEAR(enemy->body->GetPositionPixels().x, 480, 1e-3);
  // The enemy is too heavy for its position alone to tell, so the count of solved contacts is
  // checked as well. The character must get no call at all, not even from the sensor circle.
  EXPECT_EQ(enemy->Count(Probe::Event::PostSolve), 0);
  EXPECT_NEAR(character->body->GetPositionPixels().x, 1505, 1e-3);
  EXPECT_TRUE(character->calls.empty());
}

TEST_F(PlayerTurretTest, TheBaseTurnsWithThePlacementAndTheGunWithItsAim) {
  const auto enemy = Enemy(At(kPi).x, At(kPi).y);
  const auto turret = Place(0.5f);
  Tick();
  const DrawnSprites sprites = Record([&] { objects.Draw(*MainSprite, {}); });
  ASSERT_EQ(sprites.size(), 2u);
  // One tick towards the enemy at pi moves the aim from 0.5 to about 0.6, so a base drawn with the
  // gun's angle would be noticed.
  const float angles[] = {0.5f + kPi / 2, turret->AimAngle() + kPi / 2};
  const platform::Rect cells[] = {{64, 0, 128, 64}, {0, 0, 64, 64}};
  for (int i = 0; i < 2; ++i) {
    const auto& sprite = sprites[i];
    EXPECT_EQ(sprite.source, cells[i]);
    EXPECT_EQ(sprite.texture, PlayerTurret::Picture.Get());
    const platform::Vec3 centre = sprite.Place(32, 32);
    EXPECT_NEAR(centre.x, 500, 1e-3);
    EXPECT_NEAR(centre.y, 500, 1e-3);
    EXPECT_FLOAT_EQ(centre.z, 0.13f);
    const auto& m = sprite.transform.m;
    EXPECT_NEAR(std::hypot(m[0][0], m[0][1]), 1.5, 1e-4);
    // `atan2` answers between -pi and pi, so the expected angle is brought into that range first.
    EXPECT_NEAR(std::atan2(m[0][1], m[0][0]), std::remainder(angles[i], 2 * kPi), 1e-4);
  }
}

}  // namespace
}  // namespace ostrel_game
