/*
 * Pins down, frame by frame, how the soldier and the small eye wander, lock on, attack, reel and
 * die. Tests set tunables, place players, make an enemy and call its Update once for each frame,
 * then read its state, its body's velocity, the bullets and the recorded sprites and sounds.
 * Settings and random seeds must be in place before the enemy is made. Only the knock-back test
 * steps the physics world itself; elsewhere velocities are checked without letting them move
 * anything.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "actors/effects/burst_effects.h"
#include "actors/enemies/enemy_tunables.h"
#include "actors/enemies/general_enemy.h"
#include "actors/enemies/medamas_ubordinate_enemy.h"
#include "app/globals.h"
#include "tests/actors/enemy_stage.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Vec2;

constexpr const char* kShotSound = "data/sound/se_enemy_shot.wav";
constexpr const char* kKillSound = "data/sound/se_eneme_kill.wav";
constexpr const char* kLaserSound = "data/sound/se_enemy_longshot.wav";

/// The angle that a drawn sprite is turned by.
float RotationOf(const platform::Sprite& sprite) {
  // The first row of the matrix is where the picture's x axis ends up, so this holds for any even
  // scale above zero.
  return std::atan2(sprite.transform.m[0][1], sprite.transform.m[0][0]);
}

class OrdinaryEnemiesTest : public ::testing::Test, protected EnemyStage {
 protected:
  /// The jitter that a general enemy started after `RandomUnit::Seed(seed)` draws.
  static int JitterOfSeed(std::uint32_t seed) {
    // Repeats the enemy's own two draws in order: the first picks the sign, the second the size,
    // cut towards zero. Draws of 0.3 and 0.97 give 1, which is odd, and then 0.97 * -20 = -19.4,
    // so -19. If the enemy's draws change, this has to change with them.
    RandomUnit::Seed(seed);
    const bool odd = static_cast<int>(RandomUnit::Next() * 4) % 2 == 1;
    return static_cast<int>(RandomUnit::Next() * (odd ? -20 : 20));
  }
  static std::uint32_t SeedWithJitter(int jitter) {
    // The search has no upper end, so ask only for a jitter that the formula can give, such as -19
    // to 19. It leaves the generator two draws past the seed, and callers must seed again before
    // they make the enemy.
    for (std::uint32_t seed = 0;; ++seed) {
      if (JitterOfSeed(seed) == jitter) return seed;
    }
  }
  // Deals exactly the hit points that are left.
  static void Kill(EnemyBase& enemy) { enemy.HitByCharacterAttack(enemy.HitPoint()); }
  int CountEffects(const platform::ColorF& color) {
    int count = 0;
    for (const auto& effect : effects) {
      if (!dynamic_cast<const EnemyDeathEffect1*>(effect.get())) continue;
      // Compares only red, green and blue, so the effect's transparency does not matter. The
      // colour comes from drawing the effect, since the list gives no access to it.
      count += (Record([&] { effect->Draw(*MainSprite, {}); }).at(0).color & 0xFFFFFF) ==
               (color.ToArgb() & 0xFFFFFF);
    }
    return count;
  }
  /// Brings a general enemy out of its wandering: a puff staggers it, and standing still it
  /// approaches.
  void Nudge(GeneralEnemy& enemy) {
    // The last argument of 1 leaves the soldier hurt, unlike the 0 that the tests of unhurt
    // soldiers pass. The loop gives up quietly after 100 updates, so a test that relies on the
    // approach has to assert it.
    enemy.HitByExplosion(0, 0, 1);
    for (int frame = 0; frame < 100 && enemy.State() != GeneralEnemyState::Approach; ++frame) {
      enemy.Update(players);
    }
  }
};

TEST_F(OrdinaryEnemiesTest, ADyingSoldierPausesByItsJitterThenFadesOverNineFrames) {
  struct Case {
    int jitter;
    int pause;
  };
  // The pause is 51 frames less the jitter: 51 + 19 = 70 and 51 - 19 = 32. A negative jitter
  // therefore makes the soldier lie longer.
  for (const Case c : {Case{-19, 70}, Case{0, 51}, Case{19, 32}}) {
    SCOPED_TRACE(c.jitter);
    // Nothing may draw a random number between this and the making of the enemy, or its jitter
    // would be another.
    RandomUnit::Seed(SeedWithJitter(c.jitter));
    const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {300, 300});
    Kill(*enemy);
    int frame = 0;
    int paused = 0;
    // The update that ends the soldier returns false and is not counted, hence the + 1 below. With
    // no jitter, 51 paused and 9 fading frames are drawn and update 61 ends it.
    while (enemy->Update(players) && frame < 200) {
      ++frame;
      const platform::Color color = Record([&] { enemy->Draw(*MainSprite, {}); }).at(0).color;
      EXPECT_EQ(color & 0xFFFFFF, 0x646464u) << "grey while dying";
      // An alpha of 254 marks the pause; the fading frames have other values.
      paused += color >> 24 == 254;
    }
    EXPECT_EQ(enemy->State(), GeneralEnemyState::Dying);
    EXPECT_EQ(paused, c.pause);
    EXPECT_EQ(frame + 1, 61 - c.jitter) << "its update ends it on this dying frame";
  }
  EXPECT_EQ(Plays(kKillSound), 3) << "once for each death";
  // The effects are not updated here, so those of all three cases are still in the list.
  EXPECT_EQ(CountEffects({0.627451f, 0.627451f, 0.627451f, 1}), 3);
}

TEST_F(OrdinaryEnemiesTest, ABlastSpinsADyingSoldierFasterButItStaysDying) {
  const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {300, 300});
  Kill(*enemy);
  // The spin and the loss of mass are checked after the first dying update.
  enemy->Update(players);
  EXPECT_NEAR(enemy->GetBody()->Get()->GetAngularVelocity(), 20, 1e-4);
  EXPECT_LT(enemy->GetBody()->Get()->GetMass(), 0.0001f) << "the corpse weighs nothing";
  enemy->HitByExplosion(0, 0, 5);
  // The blast sets the new spin at once, without another update.
  EXPECT_NEAR(enemy->GetBody()->Get()->GetAngularVelocity(), 180, 1e-4);
  EXPECT_EQ(enemy->State(), GeneralEnemyState::Dying);
}

TEST_F(OrdinaryEnemiesTest, APointBlankSoldierAttacksAtOnceAndFiresThreeShotsOnOneFrame) {
  Tune({{"GeneralEnemy.PosControllerRandamMax", "1"}});
  // Straight below the soldier and only 45 away, so the angle to it is a quarter circle.
  AddPlayer(400, 445);
  const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {400, 400});
  Nudge(*enemy);
  ASSERT_EQ(enemy->State(), GeneralEnemyState::Approach);
  enemy->Update(players);
  EXPECT_EQ(enemy->State(), GeneralEnemyState::Attack) << "no count-down from so close";
  // The update that entered the attack already counts as its first frame.
  int frames = 1;
  while (enemyBullets.size() == 0 && frames < 100) {
    enemy->Update(players);
    ++frames;
  }
  EXPECT_EQ(frames, tunables::GeneralEnemy::BeforeAttackRigidity + 8)
      << "the first multiple of nine after the warning";
  ASSERT_EQ(enemyBullets.size(), 3u);
  EXPECT_EQ(Plays(kShotSound), 1);
  const float heading = enemy->GetBody()->Get()->GetAngle();
  // The remainder brings the difference into the range from -pi to pi, so headings a full turn
  // apart count as equal.
  EXPECT_NEAR(std::remainder(heading - std::atan2(45.0f, 0.0f), 2 * 3.14159265f), 0, 0.05)
      << "it faces its target";
  const auto sprites = Record([&] { enemyBullets.Draw(*MainSprite, {}); });
  ASSERT_EQ(sprites.size(), 3u);
  // Bullets take their spread from the soldier's heading: the first strays up to 0.2 to one side,
  // the second up to 0.2 to the other.
  const float spreads[] = {std::remainder(RotationOf(sprites[0]) - heading, 6.2831853f),
                           std::remainder(RotationOf(sprites[1]) - heading, 6.2831853f),
                           std::remainder(RotationOf(sprites[2]) - heading, 6.2831853f)};
  EXPECT_GE(spreads[0], -1e-5f);
  EXPECT_LE(spreads[0], 0.2f);
  EXPECT_LE(spreads[1], 1e-5f);
  EXPECT_GE(spreads[1], -0.2f);
  EXPECT_NEAR(spreads[2], 0, 1e-5) << "the third flies straight";
  for (const auto& sprite : sprites) EXPECT_EQ(sprite.color, 0xFFFF2828u);
  EXPECT_EQ(enemy->Target(), GeneralEnemy::kNoTarget) << "a shot drops the lock";
}

TEST_F(OrdinaryEnemiesTest, AHurtSoldierLocksOnTheStandingPlayerWhenTheFirstIsDown) {
  CharacterBase& first = AddPlayer(400, 460);
  AddPlayer(400, 900);
  // Enough damage to take the nearer player to zero hit points, which rules it out as a target
  // although it stays in the list.
  first.HitByEnemyAttack(100000);
  ASSERT_EQ(first.HitPoint(), 0u);
  const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {400, 400});
  Nudge(*enemy);
  // The target is an index into the players, so 1 means the second one added.
  EXPECT_EQ(enemy->Target(), 1);
}

TEST_F(OrdinaryEnemiesTest, ASmallEyeChargesThenStreamsALaserAFrameAndTheSoundComesWithTheSecond) {
  namespace Tune = tunables::MedamasUbordinate;
  AddPlayer(400, 700);
  const auto eye = Make<MedamasUbordinateEnemy>(EnemyType::MedamasUbordinateEnemy, {400, 400});
  std::vector<int> lasersAt;
  int soundAt = 0;
  // One frame more than the stream lasts, to see the eye leave its shooting state.
  for (int frame = 1; frame <= Tune::ShotingTime + 1; ++frame) {
    const std::size_t before = enemyBullets.size();
    eye->Update(players);
    // The bullets are never updated here, so none leaves the list and a growing size means a new
    // laser.
    if (enemyBullets.size() > before) lasersAt.push_back(frame);
    if (!soundAt && Plays(kLaserSound) > 0) soundAt = frame;
    if (frame == 1) {
      EXPECT_EQ(eye->State(), MedamasUbordinateEnemyState::Shoot);
    }
  }
  ASSERT_FALSE(lasersAt.empty());
  EXPECT_EQ(lasersAt.front(), Tune::AttackBeforeRigidity);
  EXPECT_EQ(lasersAt.back(), Tune::ShotingTime);
  // A frame is listed at most once, so the first, the last and the count together prove that no
  // frame of the stream was left out.
  EXPECT_EQ(static_cast<int>(lasersAt.size()), Tune::ShotingTime - Tune::AttackBeforeRigidity + 1);
  EXPECT_EQ(soundAt, Tune::AttackBeforeRigidity + 1);
  EXPECT_EQ(eye->State(), MedamasUbordinateEnemyState::Engage) << "it circles before the next";
  const auto sprites = Record([&] { enemyBullets.Draw(*MainSprite, {}); });
  EXPECT_EQ(sprites.front().color, 0xFF2828FFu);
  EXPECT_EQ(sprites.front().state.blend, platform::kShadedLightBlend);
}

TEST_F(OrdinaryEnemiesTest, ABlastBreaksOffASmallEyesStream) {
  AddPlayer(400, 700);
  const auto eye = Make<MedamasUbordinateEnemy>(EnemyType::MedamasUbordinateEnemy, {400, 400});
  // Three updates past the first laser, so the blast comes in the middle of the stream.
  for (int frame = 0; frame < tunables::MedamasUbordinate::AttackBeforeRigidity + 3; ++frame) {
    eye->Update(players);
  }
  ASSERT_GT(enemyBullets.size(), 0u);
  eye->HitByExplosion(0, 0.6f, 1);
  EXPECT_EQ(eye->State(), MedamasUbordinateEnemyState::KnockedBack);
  // Taken after the blast, so any laser fired while the eye reels would raise the count.
  const std::size_t lasers = enemyBullets.size();
  int frames = 0;
  while (eye->State() == MedamasUbordinateEnemyState::KnockedBack && frames < 300) {
    // The push has to run through the physics here, so the world is stepped along with the
    // updates.
    world->Step();
    eye->Update(players);
    ++frames;
  }
  EXPECT_EQ(enemyBullets.size(), lasers) << "no laser while reeling";
  EXPECT_GT(frames, 5);
  EXPECT_EQ(eye->State(), MedamasUbordinateEnemyState::Engage);
}

TEST_F(OrdinaryEnemiesTest, ADyingSmallEyeFadesOutIn27FramesWithoutABurst) {
  const auto eye = Make<MedamasUbordinateEnemy>(EnemyType::MedamasUbordinateEnemy, {400, 400});
  Kill(*eye);
  // Starting at one counts the last update too, the one that returns false: 26 updates keep the
  // eye and the 27th ends it.
  int frames = 1;
  while (eye->Update(players)) ++frames;
  EXPECT_EQ(frames, 27);
  EXPECT_EQ(eye->State(), MedamasUbordinateEnemyState::Dying);
  EXPECT_EQ(Plays(kKillSound), 1);
  EXPECT_EQ(effects.size(), 1u) << "only the special attack's spark";
}

TEST_F(OrdinaryEnemiesTest, ASmallEyeBlinksThroughItsFourCells) {
  const auto eye = Make<MedamasUbordinateEnemy>(EnemyType::MedamasUbordinateEnemy, {400, 400});
  std::string cells;
  for (int frame = 0; frame < 42; ++frame) {
    eye->Update(players);
    // The cells lie below one another, 32 pixels each, so the top of the source divided by 32 is
    // the cell's number. A top of 64 adds a '2'.
    cells +=
        static_cast<char>('0' + Record([&] { eye->Draw(*MainSprite, {}); }).at(0).source.top / 32);
  }
  // The runs make up 9 + 10 + 10 + 11 + 2 = 42 frames, the last two showing the return to the
  // first cell.
  EXPECT_EQ(cells, std::string(9, '0') + std::string(10, '1') + std::string(10, '2') +
                       std::string(11, '3') + "00");
}

/// Its heading and the direction and size of its velocity.
struct Motion {
  float heading;
  float direction;
  float speed;
};
Motion MotionOf(const EnemyBase& enemy) {
  const Vec2 velocity = enemy.GetBody()->GetVelocityPixels();
  // A body at rest has a direction of 0, which means nothing, so look at the speed before using
  // the direction.
  return {enemy.GetBody()->Get()->GetAngle(), std::atan2(velocity.y, velocity.x),
          std::hypot(velocity.x, velocity.y)};
}
// Signed and taken the short way round: 3.1 and -3.1 differ by about -0.08, not by 6.2.
float AngleBetween(float a, float b) { return std::remainder(a - b, 2 * 3.14159265f); }

/// Frames of a soldier's wander until it approaches; -1 when it wanders on for 300. Each frame
/// that it wanders only, it walks at full speed along its heading.
int WanderFrames(GeneralEnemy& enemy, const EnemyBase::Players& players, bool onlyWanders) {
  for (int frame = 1; frame <= 300; ++frame) {
    enemy.Update(players);
    if (enemy.State() != GeneralEnemyState::Wander) return frame;
    // Motion is checked only where the soldier is expected to wander for the whole run.
    if (!onlyWanders) continue;
    const Motion motion = MotionOf(enemy);
    EXPECT_NEAR(motion.speed, tunables::GeneralEnemy::MoveSpeedColect, 1e-3) << frame;
    EXPECT_NEAR(AngleBetween(motion.direction, motion.heading), 0, 1e-4) << frame;
  }
  return -1;
}

TEST_F(OrdinaryEnemiesTest, ASoldierWandersAtFullSpeedUntilASpellEndsOnTheChanceToApproach) {
  struct Case {
    const char* waitMax;
    const char* chance;
    int frames;
  };
  // A sure chance ends its first spell at once, but the approach it begins roams on that frame,
  // and a roam that turns also takes the chance, back to wandering; the second spell holds.
  for (const Case c : {Case{"1", "100", 2}, Case{"1", "-1", -1}, Case{"60", "-1", -1}}) {
    SCOPED_TRACE(std::string(c.waitMax) + " " + c.chance);
    Tune({{"GeneralEnemy.WaitTimeMax", c.waitMax}, {"GeneralEnemy.WaitModeProbability", c.chance}});
    const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {300, 300});
    // An expected -1 doubles as the request to check the motion on every frame.
    EXPECT_EQ(WanderFrames(*enemy, players, c.frames < 0), c.frames);
  }
}

TEST_F(OrdinaryEnemiesTest, AWanderingSoldierTurnsToANewHeadingAboutOneFrameInSixty) {
  // A chance of -1 is one that never comes up, which keeps the soldier wandering for the whole
  // test.
  Tune({{"GeneralEnemy.WaitModeProbability", "-1"}});
  const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {300, 300});
  int turns = 0;
  float heading = enemy->GetBody()->Get()->GetAngle();
  for (int frame = 0; frame < 1200; ++frame) {
    enemy->Update(players);
    const float now = enemy->GetBody()->Get()->GetAngle();
    // Compared exactly, since the heading is set only on a turn and otherwise stays as it is.
    turns += now != heading;
    heading = now;
  }
  EXPECT_EQ(enemy->State(), GeneralEnemyState::Wander);
  // 1200 frames at one in sixty give 20 turns on average with a spread of about 4.4, so the limits
  // leave room for chance on both sides.
  EXPECT_GE(turns, 8);
  EXPECT_LE(turns, 35);
}

TEST_F(OrdinaryEnemiesTest, ARoamingSoldierDriftsAtHalfSpeedAndTurnsOrStopsToWanderEvery30Frames) {
  namespace Tune = tunables::GeneralEnemy;
  for (const bool wanders : {false, true}) {
    SCOPED_TRACE(wanders);
    // The namespace alias above hides the fixture's function of the same name, so this-> is needed
    // to reach it.
    this->Tune({{"GeneralEnemy.WaitModeProbability", wanders ? "100" : "-1"}});
    const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {300, 300});
    // A puff without any force or damage is enough to end the wandering, and one update brings the
    // approach. No player was added, so the soldier has nobody to lock on and roams.
    enemy->HitByExplosion(0, 0, 0);
    enemy->Update(players);
    ASSERT_EQ(enemy->State(), GeneralEnemyState::Approach);
    std::vector<int> turns;
    float heading = enemy->GetBody()->Get()->GetAngle();
    // 91 frames reach from the first turn at 0 to the fourth at 90.
    for (int frame = 0; frame < 91; ++frame) {
      enemy->Update(players);
      if (wanders) {
        EXPECT_EQ(enemy->State(), GeneralEnemyState::Wander) << "at its first turn";
        break;
      }
      const Motion motion = MotionOf(*enemy);
      if (motion.heading != heading) turns.push_back(frame);
      heading = motion.heading;
      // On the turning frames themselves the motion is left unchecked.
      if (frame % 30 != 0) {
        EXPECT_NEAR(motion.speed, Tune::MoveSpeedColect * 0.5f, 1e-3) << frame;
        EXPECT_NEAR(AngleBetween(motion.direction, motion.heading), 0, 1e-4) << frame;
      }
    }
    if (!wanders) {
      EXPECT_THAT(turns, testing::ElementsAre(0, 30, 60, 90));
    }
  }
}

TEST_F(OrdinaryEnemiesTest, AnUnhurtSoldierSearchesOnEveryThirdUpdateAndLocksOnOnlyWithinReach) {
  Tune({{"GeneralEnemy.WaitModeProbability", "-1"}});
  CharacterBase& player = AddPlayer(400, 1400);
  std::set<int> waits;
  for (int late = 0; late < 3; ++late) {
    // The player is the same object in each pass, so it has to go back out of reach, 1000 away,
    // before the next soldier is made.
    player.SetPosition(400, 1400);
    const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {400, 400});
    enemy->HitByExplosion(0, 0, 0);
    // One more update in each pass shifts the soldier's search against the moment the player comes
    // near.
    for (int frame = 0; frame < 10 + late; ++frame) enemy->Update(players);
    ASSERT_EQ(enemy->State(), GeneralEnemyState::Approach);
    EXPECT_EQ(enemy->Target(), GeneralEnemy::kNoTarget) << "out of reach it only roams";
    player.SetPosition(400, 700);
    // The first update has already run in the loop's opening, so the count starts at 1. The limit
    // of 10 stops a soldier that never locks on.
    int wait = 1;
    for (enemy->Update(players); enemy->Target() == GeneralEnemy::kNoTarget && wait < 10; ++wait) {
      enemy->Update(players);
    }
    EXPECT_EQ(enemy->Target(), 0) << "unhurt, it locks on when it homes in after a search";
    waits.insert(wait);
  }
  // Three neighbouring starting points that wait 1, 2 and 3 updates, in whatever order, show a
  // search on every third update.
  EXPECT_THAT(waits, testing::ElementsAre(1, 2, 3));
}

TEST_F(OrdinaryEnemiesTest, AHomingSoldierCountsDownItsJitterPlusTheShotCountThenAttacks) {
  struct Case {
    const char* shotCount;
    int jitter;
    /// Updates from its lock to the attack; -1 for none in 200.
    int countDown;
  };
  for (const Case c :
       {Case{"40", -19, 21}, Case{"40", 0, 40}, Case{"40", 19, 59}, Case{"10", -19, -1}}) {
    SCOPED_TRACE(std::string(c.shotCount) + " " + std::to_string(c.jitter));
    Tune({{"EnemyNormalBullet.BulletShotCount", c.shotCount},
          {"GeneralEnemy.WaitModeProbability", "-1"}});
    // Each case starts with a single player, so that the previous one cannot be chosen. Adding the
    // player comes before the seeding, which must directly precede the enemy.
    players.clear();
    AddPlayer(400, 600);
    RandomUnit::Seed(SeedWithJitter(c.jitter));
    const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {400, 400});
    Nudge(*enemy);
    int locked = -1;
    int attacked = -1;
    for (int frame = 0; frame < 300 && attacked < 0; ++frame) {
      enemy->Update(players);
      // Only the first lock is kept, as the countdown is measured from there.
      if (locked < 0 && enemy->Target() != GeneralEnemy::kNoTarget) locked = frame;
      if (enemy->State() == GeneralEnemyState::Attack) attacked = frame;
    }
    ASSERT_GE(locked, 0);
    EXPECT_EQ(attacked < 0 ? -1 : attacked - locked, c.countDown);
  }
}

TEST_F(OrdinaryEnemiesTest, ASoldiersWarningSwellsAndFadesEveryNineFramesUntilItsShot) {
  Tune({{"GeneralEnemy.PosControllerRandamMax", "1"}});
  AddPlayer(400, 445);
  const auto enemy = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {400, 400});
  Nudge(*enemy);
  const int shotFrame = tunables::GeneralEnemy::BeforeAttackRigidity + 8;
  for (int frame = 1; frame <= shotFrame; ++frame) {
    enemy->Update(players);
    ASSERT_EQ(enemy->State(), GeneralEnemyState::Attack);
    const auto sprites = Record([&] { enemy->Draw(*MainSprite, {}); });
    // The warning is recorded after the soldier, so it is the second sprite.
    ASSERT_EQ(sprites.size(), 2u) << "the soldier and its warning";
    const auto& m = sprites[1].transform.m;
    // The length of the matrix's first row gives the scale however the warning is turned.
    const float scale = std::hypot(m[0][0], m[0][1]);
    const int alpha = static_cast<int>(sprites[1].color >> 24);
    if (frame < shotFrame) {
      // At frame 4 the scale is 1 + 0.4 * 4 = 2.6 and the alpha 160 - 8 = 152; frame 9 starts
      // again at 1 and 160.
      EXPECT_NEAR(scale, 1 + 0.4f * static_cast<float>(frame % 9), 1e-4) << frame;
      EXPECT_EQ(alpha, 160 - 2 * (frame % 9)) << frame;
    } else {
      EXPECT_NEAR(scale, 0, 1e-4) << "it shrinks away at the shot";
      EXPECT_EQ(alpha, 0);
      EXPECT_EQ(enemyBullets.size(), 3u);
    }
  }
}

TEST_F(OrdinaryEnemiesTest, BetweenStreamsASmallEyeStrafesSidewaysAtTwiceItsSpeedAtMost) {
  namespace Tune = tunables::MedamasUbordinate;
  AddPlayer(400, 700);
  const auto eye = Make<MedamasUbordinateEnemy>(EnemyType::MedamasUbordinateEnemy, {400, 400});
  std::vector<int> lasersAt;
  std::vector<Motion> strafes;
  // The number of lasers in one stream, with both its first and last frame included.
  const std::size_t stream = Tune::ShotingTime - Tune::AttackBeforeRigidity + 1;
  // Runs until the first laser of the second stream, so that the pause between the two can be
  // measured.
  for (int frame = 1; lasersAt.size() <= stream && frame < 300; ++frame) {
    const std::size_t before = enemyBullets.size();
    eye->Update(players);
    if (enemyBullets.size() > before) lasersAt.push_back(frame);
    // Standing still as a stream ends, it has no direction yet.
    if (eye->State() == MedamasUbordinateEnemyState::Engage && MotionOf(*eye).speed > 0) {
      strafes.push_back(MotionOf(*eye));
    }
  }
  ASSERT_EQ(lasersAt.size(), stream + 1);
  // The indexes pick the first laser of the second stream and the last of the first. The gap holds
  // the strafing and then a full charge.
  EXPECT_EQ(lasersAt[stream] - lasersAt[stream - 1],
            tunables::EnemyLisarBullet::BulletShotCount + Tune::AttackBeforeRigidity)
      << "it strafes, then charges again";
  ASSERT_FALSE(strafes.empty());
  // The eye may strafe to either side, so the first frame decides the sign and the later ones must
  // keep to it.
  const float spin = AngleBetween(strafes.front().direction, strafes.front().heading);
  EXPECT_NEAR(std::abs(spin), Tune::SpinRot * 3.14159265f / 180, 1e-3);
  for (const Motion& motion : strafes) {
    EXPECT_NEAR(AngleBetween(motion.direction, motion.heading), spin, 1e-3);
    // The player is straight below, and as the world is not stepped the eye stays in place, so
    // this angle holds throughout.
    EXPECT_NEAR(AngleBetween(motion.heading, 3.14159265f / 2), 0, 1e-4) << "facing its target";
    EXPECT_LE(motion.speed, 2 * Tune::MedamaMoveSpeedColect + 1e-3f);
  }
  // The speed may build up on the way, but the strafe has to end at its limit.
  EXPECT_NEAR(strafes.back().speed, 2 * Tune::MedamaMoveSpeedColect, 1e-3);
}

}  // namespace
}  // namespace ostrel_game
