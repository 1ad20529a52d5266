/*
 * Puts enemies into a physics world and checks what they share: how they are created, how the
 * difficulty scales their hit points, and how hits wear down shield and hit points or push the
 * body. Most hits are direct calls to the hit methods, and the world is stepped just where a
 * bullet must arrive or a push must fade. Make creates enemies at the fixture's level, so tests
 * about difficulty or tuning build their own.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "actors/bullets/normal_bullet.h"
#include "actors/effects/burst_effects.h"
#include "actors/enemies/create_enemy.h"
#include "actors/enemies/general_enemy.h"
#include "actors/enemies/medama_enemy.h"
#include "actors/enemies/medamas_ubordinate_enemy.h"
#include "actors/enemies/sira_yuki_enemy.h"
#include "actors/enemies/snow_slave_enemy.h"
#include "engine/difficulty.h"
#include "engine/parameter_file.h"
#include "tests/actors/enemy_stage.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Vec2;

class EnemyBaseTest : public ::testing::Test, protected EnemyStage {
 protected:
  static int Key(const char* key) { return ParameterFile::Instance().GetInt(key); }
  float Speed(const EnemyBase& enemy) const {
    const Vec2 v = enemy.GetBody()->GetVelocityPixels();
    return std::hypot(v.x, v.y);
  }
};

TEST_F(EnemyBaseTest, EachTypeMakesItsEnemyStartedWhereItWasAskedAndOtherTypesNothing) {
  struct Case {
    EnemyType type;
    bool (*isIt)(const EnemyBase&);
  };
  const Case cases[] = {
      {EnemyType::GeneralEnemy,
       [](const EnemyBase& e) { return !!dynamic_cast<const GeneralEnemy*>(&e); }},
      {EnemyType::MedamaEnemy,
       [](const EnemyBase& e) { return !!dynamic_cast<const MedamaEnemy*>(&e); }},
      {EnemyType::MedamasUbordinateEnemy,
       [](const EnemyBase& e) { return !!dynamic_cast<const MedamasUbordinateEnemy*>(&e); }},
      {EnemyType::SnowSlaveBurst,
       [](const EnemyBase& e) {
         // Both snow slave types make a SnowSlaveEnemy, so the class alone cannot tell them apart;
         // the variant does, 0 for the burst and 1 for the fan. The null check turns a wrong class
         // into a failed expectation instead of a crash.
         const auto* snow = dynamic_cast<const SnowSlaveEnemy*>(&e);
         return snow && snow->Variant() == 0;
       }},
      {EnemyType::SnowSlaveFan,
       [](const EnemyBase& e) {
         const auto* snow = dynamic_cast<const SnowSlaveEnemy*>(&e);
         return snow && snow->Variant() == 1;
       }},
      {EnemyType::SiraYukiEnemy,
       [](const EnemyBase& e) { return !!dynamic_cast<const SiraYukiEnemy*>(&e); }},
  };
  for (const Case& c : cases) {
    const auto enemy = Make<EnemyBase>(c.type, {300, 200});
    ASSERT_TRUE(enemy) << static_cast<int>(c.type);
    EXPECT_TRUE(c.isIt(*enemy)) << static_cast<int>(c.type);
    ASSERT_TRUE(enemy->GetBody() && enemy->GetBody()->Get());
    EXPECT_NEAR(enemy->Position().x, 300, 0.01);
    EXPECT_NEAR(enemy->Position().y, 200, 0.01);
    EXPECT_NEAR(enemy->GetBody()->Get()->GetAngle(), -std::numbers::pi / 2, 1e-6)
        << "every enemy starts facing up";
    const b2Filter filter = enemy->GetBody()->Get()->GetFixtureList()->GetFilterData();
    EXPECT_EQ(filter.categoryBits, 0x0008);
    // 0xFFFB is every bit but 0x0004, the category enemy bullets carry, so enemies do not collide
    // with their own side's shots.
    EXPECT_EQ(filter.maskBits, 0xFFFB);
  }
  for (const int type : {-1, 6, 99}) {
    EXPECT_FALSE(Make<EnemyBase>(static_cast<EnemyType>(type), {0, 0})) << type;
  }
}

TEST_F(EnemyBaseTest, HitPointsAndShotsFollowTheDifficultyAndTheSnowSpiritTakesItsFactorTwice) {
  for (std::int32_t difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
    const DifficultyLevel at = ReadDifficulty(difficulty);
    // The factor is a float, and so is the product it makes.
    const float magni = at.enemyHitpointMagni;
    // Cuts to a whole number after multiplying, which matters where the factor is applied twice. A
    // value of 5 at a factor of 1.5 gives 7.5, cut to 7, then 10.5, cut to 10; multiplying by 2.25
    // in one go would give 11.
    const auto once = [magni](int value) {
      return static_cast<int>(static_cast<float>(value) * magni);
    };
    EXPECT_EQ(GeneralEnemy(at).MaxHitPoint(), once(Key("GeneralEnemy.HitPoint"))) << difficulty;
    EXPECT_EQ(MedamaEnemy(at).MaxHitPoint(), once(Key("CodeMedama.HitPoint"))) << difficulty;
    EXPECT_EQ(MedamasUbordinateEnemy(at).MaxHitPoint(), once(Key("MedamasUbordinate.HitPoint")));
    EXPECT_EQ(SnowSlaveEnemy(1, at).MaxHitPoint(), once(Key("SnowSlaveEnemy.HitPoint")));
    const SiraYukiEnemy spirit(at);
    EXPECT_EQ(spirit.MaxHitPoint(),
              static_cast<int>(magni * once(Key("EnemySirayukiSougi.HitPoint"))))
        << difficulty;
    EXPECT_EQ(spirit.HitPoint(), spirit.MaxHitPoint());
    EXPECT_EQ(spirit.Shield(), 0) << "the barrier rises when she starts";
  }
}

TEST_F(EnemyBaseTest, TheDifficultyAndEveryEnemyReadTheTuningFileTheyAreGiven) {
  // Each section has different hit points, so an enemy that reads another's section gets a wrong
  // total. The factors 3 and 0.5 are exact in a float, so the results can be compared without a
  // tolerance.
  const ParameterFile file(
      "[DifficultyHard]\nEnemyHitpointMagni=3\nEnemyAttackPowerMagni=0.5\n"
      "[GeneralEnemy]\nHitPoint=11\n[CodeMedama]\nHitPoint=12\n[MedamasUbordinate]\nHitPoint=13\n"
      "[SnowSlaveEnemy]\nHitPoint=14\n[EnemySirayukiSougi]\nHitPoint=15\nIceBaryaMaxHelth=16\n");
  const DifficultyLevel hard = ReadDifficulty(2, file);
  EXPECT_EQ(std::tuple(hard.difficulty, hard.enemyHitpointMagni, hard.enemyAttackPowerMagni),
            std::tuple(2, 3.0f, 0.5f));
  struct Case {
    EnemyType type;
    std::int32_t maxHitPoint;
  };
  // The snow spirit takes the factor twice.
  const Case cases[] = {{EnemyType::GeneralEnemy, 33},           {EnemyType::MedamaEnemy, 36},
                        {EnemyType::MedamasUbordinateEnemy, 39}, {EnemyType::SnowSlaveBurst, 42},
                        {EnemyType::SnowSlaveFan, 42},           {EnemyType::SiraYukiEnemy, 135}};
  for (const Case& c : cases) {
    // Called directly because Make takes neither a difficulty nor a file. The snow spirit's 15
    // becomes 45 and then 135; the others are multiplied once, as 11 becomes 33.
    const auto enemy =
        CreateEnemy(c.type, hard, *world, enemyBullets, effects, objects, {100, 100}, file);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->MaxHitPoint(), c.maxHitPoint) << static_cast<int>(c.type);
  }
  SiraYukiEnemy spirit(hard, file);
  // Start raises the barrier, so it must run before the shield is read. The factor applies once
  // here: 16 times 3 is 48.
  spirit.Start(*world, enemyBullets, effects, objects, {300, 300});
  EXPECT_EQ(spirit.Shield(), 48) << "her barrier, of the file's strength times the factor";
}

TEST_F(EnemyBaseTest, TheShieldTakesEveryHitWhileItLastsAndWhatGoesBeyondIsLost) {
  const auto spirit = Make<SiraYukiEnemy>(EnemyType::SiraYukiEnemy, {0, 0});
  const int full = spirit->Shield();
  ASSERT_GT(full, 20);
  spirit->HitByCharacterAttack(full - 5);
  EXPECT_EQ(spirit->Shield(), 5);
  spirit->HitByCharacterAttack(20);
  // The hit of 20 meets a shield of 5 and takes it to -15; the 15 left over is not passed on to
  // the hit points. From then on the shield keeps its value and hits go straight through.
  EXPECT_EQ(spirit->Shield(), -15);
  EXPECT_EQ(spirit->HitPoint(), spirit->MaxHitPoint()) << "the hit points were safe";
  spirit->HitByExplosion(0, 0, 20);
  EXPECT_EQ(spirit->Shield(), -15);
  EXPECT_EQ(spirit->HitPoint(), spirit->MaxHitPoint() - 20) << "a broken barrier shields nothing";
}

TEST_F(EnemyBaseTest, ABulletABlastAndASpecialAttackAllHurtAndADyingEnemyIsHurtAllTheSame) {
  const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {400, 300});
  const int full = enemy->HitPoint();
  bullets.Add(NormalBullet::CreateShared(BulletParameters{17, 900, 60}, platform::kWhite,
                                         std::weak_ptr<box2d::Body>{}),
              {400, 200}, std::numbers::pi_v<float> / 2);
  // Stops at the first damage, or after ten ticks if the bullet never arrives. The step moves the
  // bullet into contact before its update acts on the hit.
  for (int tick = 0; tick < 10 && enemy->HitPoint() == full; ++tick) {
    world->Step();
    bullets.Update();
  }
  EXPECT_EQ(enemy->HitPoint(), full - 17) << "the bullet's power, once";
  // Counted after the bullet has struck, so effects it left are not mistaken for the next hit's
  // spark.
  const std::size_t effectsBefore = effects.size();
  enemy->HitByCharacterAttack(30);
  EXPECT_EQ(enemy->HitPoint(), full - 47);
  ASSERT_EQ(effects.size(), effectsBefore + 1);
  const auto* spark = dynamic_cast<const BulletHitEffect1*>(effects.begin()[effectsBefore].get());
  ASSERT_TRUE(spark) << "a spark where the special attack struck";
  EXPECT_NEAR(spark->X(), enemy->Position().x, 0.01);
  enemy->HitByCharacterAttack(full);
  // Hit points are not held at zero: full - 47 less full is -47, and the blast below still takes
  // its 10.
  EXPECT_EQ(enemy->HitPoint(), -47);
  enemy->HitByExplosion(0, 0, 10);
  EXPECT_EQ(enemy->HitPoint(), -57);
}

TEST_F(EnemyBaseTest, ABlastPushesTheOrdinaryEnemiesAndTheEyeButNotTheSnowSpirit) {
  struct Case {
    EnemyType type;
    bool pushed;
  };
  for (const Case c :
       {Case{EnemyType::GeneralEnemy, true}, Case{EnemyType::MedamaEnemy, true},
        Case{EnemyType::MedamasUbordinateEnemy, true}, Case{EnemyType::SnowSlaveBurst, true},
        Case{EnemyType::SiraYukiEnemy, false}}) {
    const auto enemy = Make<EnemyBase>(c.type, {0, 0});
    const int hitPoint = enemy->HitPoint();
    const int shield = enemy->Shield();
    enemy->HitByExplosion(2, 0, 12);
    // The push is in the velocity as soon as the call returns, so no world step is needed.
    EXPECT_EQ(Speed(*enemy) > 0, c.pushed) << static_cast<int>(c.type);
    // Adding both losses lets one check serve shielded and unshielded enemies alike.
    EXPECT_EQ(hitPoint - enemy->HitPoint() + shield - enemy->Shield(), 12)
        << static_cast<int>(c.type);
  }
}

TEST_F(EnemyBaseTest, AnOrdinaryEnemyStaggersUnderABlastUntilItIsNearlyStill) {
  const auto soldier = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {0, 0});
  const auto eye = Make<MedamasUbordinateEnemy>(EnemyType::MedamasUbordinateEnemy, {500, 0});
  soldier->HitByExplosion(1, 0, 1);
  eye->HitByExplosion(1, 0, 1);
  EXPECT_EQ(soldier->State(), GeneralEnemyState::KnockedBack);
  EXPECT_EQ(eye->State(), MedamasUbordinateEnemyState::KnockedBack);
  int frames = 0;
  // The limit of 300 frames ends the loop if the enemy never settles; the state check then fails
  // instead of the test hanging.
  while (soldier->State() == GeneralEnemyState::KnockedBack && frames < 300) {
    world->Step();
    soldier->Update(players);
    ++frames;
  }
  EXPECT_EQ(soldier->State(), GeneralEnemyState::Approach);
  EXPECT_GT(frames, 10) << "it drifts a while first";
}

}  // namespace
}  // namespace ostrel_game
