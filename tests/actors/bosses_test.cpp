/*
 * Drives the eye boss, the snow spirit and the snow children one update at a time and checks their
 * timing, aim, damage and drawing. The fixtures build on `EnemyStage`, which holds the players,
 * bullets, effects and world that a test shares with its enemy. A random choice is forced by
 * seeding `RandomUnit` just before the update that draws it, so a helper first counts through the
 * pause up to that update. Shots are counted by how much `enemyBullets` grows in an update, and
 * their angles and places are read from recorded sprites. Most expected periods come from the
 * tunables.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "actors/effects/sheet_effects.h"
#include "actors/enemies/boss_tunables.h"
#include "actors/enemies/enemy_aim.h"
#include "actors/enemies/enemy_tunables.h"
#include "actors/enemies/general_enemy.h"
#include "actors/enemies/medama_enemy.h"
#include "actors/enemies/sira_yuki_enemy.h"
#include "actors/enemies/snow_slave_enemy.h"
#include "app/globals.h"
#include "engine/difficulty.h"
#include "engine/parameter_file.h"
#include "tests/actors/enemy_stage.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// Reads the angle from the first row of the transform; a uniform positive scale cancels out in
// `atan2`.
float RotationOf(const platform::Sprite& sprite) {
  return std::atan2(sprite.transform.m[0][1], sprite.transform.m[0][0]);
}

/// A seed after which the first draw of `RandomUnit::Next` picks `choice` of `count`.
std::uint32_t SeedPicking(int choice, int count) {
  // There is no upper bound, so `choice` must lie in 0 to `count` - 1 or the search does not end.
  // Choice 2 of 4, for example, takes the first seed whose draw falls from 0.5 up to 0.75.
  for (std::uint32_t seed = 0;; ++seed) {
    RandomUnit::Seed(seed);
    // The trial uses up the draw, so the caller must seed again with the result before the update
    // under test.
    if (static_cast<int>(RandomUnit::Next() * count) == choice) return seed;
  }
}

// Gives each test an eye at (1000, 1000), still in its first pause. The tests add the players
// themselves, because their order and distance decide whom it aims at.
class MedamaEnemyTest : public ::testing::Test, protected EnemyStage {
 protected:
  MedamaEnemyTest() { eye = Make<MedamaEnemy>(EnemyType::MedamaEnemy, {1000, 1000}); }

  /// Updates through the first pause, and picks `mode` for the first attack.
  void StartAttacking(MedamaEnemyMode mode) {
    // Stops one update short of the end of the pause: the next update, number `ModeCangeCountMax`,
    // is the one that draws the mode.
    for (int update = 1; update < tunables::CodeMedama::ModeCangeCountMax; ++update) {
      eye->Update(players);
      // A failed `ASSERT` leaves only this helper; the calling test runs on.
      ASSERT_EQ(eye->AttackPhase(), 0);
    }
    // Seeded after the pause has run, so that nothing drawn during it can use up the chosen
    // number. The mode's value serves directly as the choice among four.
    RandomUnit::Seed(SeedPicking(static_cast<int>(mode), 4));
    eye->Update(players);
    ASSERT_EQ(eye->AttackPhase(), 1);
    ASSERT_EQ(eye->Mode(), mode);
  }
  /// Updates until the attack phase changes; the updates it took.
  int UpdateUntilPhaseChanges(int most = 3000) {
    const int phase = eye->AttackPhase();
    for (int update = 1; update <= most; ++update) {
      eye->Update(players);
      if (eye->AttackPhase() != phase) return update;
    }
    // Tells a phase that never changed within `most` updates from a slow one; one test wants
    // exactly this answer.
    return -1;
  }
  /// The directions of the enemy bullets, in the order they were fired.
  std::vector<float> BulletAngles() {
    std::vector<float> angles;
    // Counts on one sprite per bullet, so that an index into the angles is the number of the shot.
    for (const auto& sprite : Record([&] { enemyBullets.Draw(*MainSprite, {}); })) {
      angles.push_back(RotationOf(sprite));
    }
    return angles;
  }
  // Looks at the dynamic type, since `effects` can hold other kinds of effect, which must not
  // count as a burst.
  int Explosions() const {
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const auto& effect) {
      return dynamic_cast<const Explosion2*>(effect.get()) != nullptr;
    }));
  }

  std::shared_ptr<MedamaEnemy> eye;
};

TEST_F(MedamaEnemyTest, AboveHalfItsHitPointsItPausesBetweenAttacksAndFromHalfOnItNeverPauses) {
  AddPlayer(1000, 1600);
  StartAttacking(MedamaEnemyMode::OddWay);
  // Leaves it one point above half: of 101 hit points, 101 - 50 - 1 = 50 are taken and 51 stay,
  // where half is 50.
  eye->HitByCharacterAttack(eye->MaxHitPoint() - eye->MaxHitPoint() / 2 - 1);
  EXPECT_EQ(UpdateUntilPhaseChanges(), tunables::CodeMedama::ModeCangeCountMax);
  EXPECT_EQ(eye->AttackPhase(), 0) << "one above half still pauses";
  // Takes the last point above half during the pause, so the pause still runs its full length and
  // only the attack after it goes on without end.
  eye->HitByCharacterAttack(1);
  ASSERT_EQ(eye->HitPoint(), eye->MaxHitPoint() / 2);
  EXPECT_EQ(UpdateUntilPhaseChanges(), tunables::CodeMedama::ModeCangeCountMax);
  EXPECT_EQ(eye->AttackPhase(), 1);
  // The helper's -1 is the wanted result here: the phase stayed at 1 for all 1500 updates.
  EXPECT_EQ(UpdateUntilPhaseChanges(1500), -1) << "at half it attacks on and on";
}

TEST_F(MedamaEnemyTest,
       ARingHoldsFiftyFourBulletsInGroupsOfThreeAndTheNextRingTurnsEighteenDegrees) {
  namespace Omni = tunables::EnemyMedamaBulletOmnidirectionalBullet;
  AddPlayer(1000, 1600);
  StartAttacking(MedamaEnemyMode::Omnidirectional);
  std::vector<int> ringsAt;
  // A ring comes every `BulletShotCount` + 1 updates, so this span has room for exactly two,
  // wherever in its period the first one falls.
  for (int update = 1; update <= 2 * (Omni::BulletShotCount + 1); ++update) {
    const std::size_t before = enemyBullets.size();
    eye->Update(players);
    if (enemyBullets.size() != before) {
      // Fifty-four bullets in threes are 18 groups. At 21 degrees a group they cover 378 degrees,
      // 18 more than a full turn, which is the turn from one ring to the next.
      EXPECT_EQ(enemyBullets.size() - before, 54u);
      ringsAt.push_back(update);
    }
  }
  ASSERT_EQ(ringsAt.size(), 2u);
  EXPECT_EQ(ringsAt[1] - ringsAt[0], Omni::BulletShotCount + 1);
  const std::vector<float> angles = BulletAngles();
  const auto degrees = [&](std::size_t i) { return angles[i] * 180 / kPi; };
  // The angles jump from 180 to -180 degrees, so the differences are wrapped: from 179 to -178 is
  // -357, which `std::remainder` turns into 3.
  EXPECT_NEAR(std::remainder(degrees(1) - degrees(0), 360), 3, 1e-3);
  EXPECT_NEAR(std::remainder(degrees(4) - degrees(1), 360), 21, 1e-3) << "groups 21 degrees apart";
  EXPECT_NEAR(std::remainder(degrees(54) - degrees(0), 360), 18, 1e-3);
  EXPECT_NEAR(eye->Position().x, 1000, 0.01) << "it stands still";
}

TEST_F(MedamaEnemyTest, TheBeamWarnsThenBurnsWhatStandsInItsLengthAndWidthButNoEnemy) {
  namespace Masupa = tunables::EnemyMedamaMasupaBullet;
  // Along the diagonal, so that its bounding box holds points beside the beam too.
  CharacterBase& inBeam = AddPlayer(1424, 1424);
  // Unit vectors down the diagonal and square to it, used to place a player by distance along the
  // beam and beside it.
  const Vec2 along{0.7071068f, 0.7071068f};
  const Vec2 beside{-0.7071068f, 0.7071068f};
  // Stands 800 along the beam and 340 beside it, at about (1325, 1806). That is some 869 from the
  // eye against 600 for the first player, so the first stays the nearer target.
  CharacterBase& besideBeam =
      AddPlayer(1000 + 800 * along.x + 340 * beside.x, 1000 + 800 * along.y + 340 * beside.y);
  // A soldier on the diagonal, between the eye and its target, shows that the beam passes over
  // other enemies.
  const auto soldier = Make<GeneralEnemy>(EnemyType::GeneralEnemy, {1212, 1212});
  const std::uint32_t full = inBeam.HitPoint();
  StartAttacking(MedamaEnemyMode::Beam);
  // Records each phase once, as it is entered. Five entries make a whole cycle and the return to
  // the warning; the limit of 400 updates keeps a stuck beam from hanging the test.
  std::vector<MedamaBeamPhase> phases{eye->BeamPhase()};
  int warningFrames = 0;
  for (int update = 0; update < 400 && phases.size() < 5; ++update) {
    // Counted before the update, so this takes in the phase the update starts from, the first
    // warning frame included.
    warningFrames += eye->BeamPhase() == MedamaBeamPhase::Warning;
    eye->Update(players);
    if (eye->BeamPhase() != phases.back()) phases.push_back(eye->BeamPhase());
    if (eye->BeamPhase() == MedamaBeamPhase::Warning) {
      EXPECT_NEAR(eye->GetBody()->Get()->GetAngle(), kPi / 4, 1e-4) << "it tracks its target";
    }
  }
  EXPECT_THAT(phases, testing::ElementsAre(MedamaBeamPhase::Warning, MedamaBeamPhase::Opening,
                                           MedamaBeamPhase::Firing, MedamaBeamPhase::Closing,
                                           MedamaBeamPhase::Warning));
  EXPECT_GT(warningFrames, Masupa::YokokuCount) << "the warning line holds for YokokuCount";
  // Compares the whole burn's damage exactly, so a single hit too many or too few fails.
  EXPECT_EQ(full - inBeam.HitPoint(),
            static_cast<std::uint32_t>((Masupa::AttackCount - 20) * Masupa::AttackPower));
  EXPECT_EQ(besideBeam.HitPoint(), full) << "outside its width, inside its bounding box";
  EXPECT_EQ(soldier->HitPoint(), soldier->MaxHitPoint());
  EXPECT_EQ(eye->HitPoint(), eye->MaxHitPoint());
  EXPECT_EQ(eye->AttackPhase(), 1) << "after the beam it goes on attacking";
  EXPECT_GT(Plays("data/sound/se_oniisan_beam_shot.wav"), 10);
}

TEST_F(MedamaEnemyTest, TheBeamIsDrawnAdditivelyFromTheEyeOnlyInTheBeamMode) {
  AddPlayer(1000, 1600);
  // During the pause there is no beam to draw, whatever the caller asks for.
  EXPECT_TRUE(Record([&] { eye->DrawMasupa(*MainSprite, {}); }).empty());
  StartAttacking(MedamaEnemyMode::Beam);
  for (int update = 0; update < 60; ++update) eye->Update(players);
  const auto sprites = Record([&] { eye->DrawMasupa(*MainSprite, {}); });
  ASSERT_EQ(sprites.size(), 2u) << "the warning glow and the beam";
  for (const auto& sprite : sprites) {
    // A destination factor of one keeps what is already on the screen and adds the beam to it.
    EXPECT_EQ(sprite.state.blend.destination, platform::BlendFactor::One);
    EXPECT_NEAR(sprite.Depth(), 0.07, 1e-6);
  }
  EXPECT_EQ(sprites[1].source.Width(), 140);
  EXPECT_EQ(sprites[1].source.Height(), 200);
  // The sprite hangs from the left edge of its cell, so stretching it lengthens the beam away from
  // the eye and leaves its start in place.
  EXPECT_EQ(sprites[1].centre, (platform::Vec3{0, 107, 0}));
  const platform::Vec3 start = sprites[1].Place(0, 107);
  EXPECT_NEAR(start.x, 1000, 0.01) << "the beam starts at the eye";
  EXPECT_NEAR(start.y, 1000, 0.01);
  const platform::Vec3 end = sprites[1].Place(140, 107);
  // The player stands straight below, so the length shows in y: 20 cells of 140 pixels are 2800.
  EXPECT_NEAR(end.y - 1000, 140 * 20, 1) << "twenty cells long, toward the player";
  const auto body = Record([&] { eye->Draw(*MainSprite, {}); });
  ASSERT_EQ(body.size(), 1u);
  // The body lies deeper than the beam's 0.07, so the beam is drawn over the eye.
  EXPECT_NEAR(body[0].Depth(), 0.12, 1e-6);
}

TEST_F(MedamaEnemyTest, BeatenItBurstsOnItsNextUpdateWhetherItWasPausingOrAttacking) {
  AddPlayer(1000, 1600);
  for (const bool attacking : {false, true}) {
    SCOPED_TRACE(attacking);
    // A fresh eye for each round, since the last one has burst; the effects are cleared so that
    // its burst is not counted again.
    eye = Make<MedamaEnemy>(EnemyType::MedamaEnemy, {1000, 1000});
    effects.Clear();
    if (attacking) StartAttacking(MedamaEnemyMode::EvenWay);
    eye->HitByCharacterAttack(eye->HitPoint());
    eye->Update(players);
    // The first update after the fatal hit only changes the mode. The burst belongs to the second,
    // which is why it is checked on both.
    EXPECT_EQ(eye->Mode(), MedamaEnemyMode::Death);
    EXPECT_EQ(Explosions(), 0);
    eye->Update(players);
    EXPECT_EQ(Explosions(), 1);
    EXPECT_TRUE(eye->Exploded());
    // Starts at the two updates made above and counts those that return true. The one that returns
    // false ends the loop uncounted, hence the + 1 below: 51 and 1 make 52.
    int updates = 2;
    while (eye->Update(players) && updates < 100) ++updates;
    EXPECT_EQ(updates + 1, 52) << "it fades by 5 a frame and its 52nd update ends it";
    EXPECT_EQ(Explosions(), 1) << "it bursts once";
  }
}

// The first player stands 200 away and the second 300, so distance alone would pick the first.
// Once the first is down, the aim must go to the farther one that still stands.
TEST_F(MedamaEnemyTest, EveryPatternAimsAtTheStandingPlayerAndAtTheFirstWhenBothAreDown) {
  CharacterBase& first = AddPlayer(1000, 1200);
  AddPlayer(1000, 700);
  first.HitByEnemyAttack(100000);
  StartAttacking(MedamaEnemyMode::EvenWay);
  eye->Update(players);
  // The y axis points down the screen, so a negative angle looks up.
  EXPECT_NEAR(eye->GetBody()->Get()->GetAngle(), -kPi / 2, 1e-4) << "up, at the second player";
  players[1]->HitByEnemyAttack(100000);
  eye->Update(players);
  EXPECT_NEAR(eye->GetBody()->Get()->GetAngle(), kPi / 2, 1e-3) << "down, at the first";
}

// One attack mode against one choice of target, with the volley expected from it.
struct VolleyCase {
  const char* name;
  MedamaEnemyMode mode;
  /// The player it faces: 0, or 1 when the second stands nearer.
  int nearer;
  // Bullets added by one update that fires, not over the whole attack.
  std::size_t perVolley;
  /// How each volley's bullets lie about its heading: "+" up to 0.2 radians to its left, "-" to
  /// its right, "+-" alternately, "pair" five degrees on each side.
  const char* spread;
};

class MedamaVolleyTest : public MedamaEnemyTest,
                         public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(MedamaVolleyTest, ItFiresItsVolleysAtItsPeriodAndSpreadThemAboutItsHeading) {
  const VolleyCase& c = GetParam();
  AddPlayer(1000, 1600);
  // At 300 against 600 the second player is nearer. Both stand straight below the eye, so the
  // heading is the same in all cases and only the player aimed at differs.
  if (c.nearer == 1) AddPlayer(1000, 1300);
  StartAttacking(c.mode);
  // The timer counts through `BulletShotCount` before it fires, so a volley comes one update later
  // than the count says.
  const int period = 1 + (c.mode == MedamaEnemyMode::OddWay
                              ? tunables::EnemyMedamaBulletOddBullet::BulletShotCount
                              : tunables::EnemyMedamaBulletEvenBullet::BulletShotCount);
  std::vector<int> volleysAt;
  // Six periods leave room for at least five volleys, wherever in its period the first one falls.
  for (int update = 1; update <= 6 * period; ++update) {
    const std::size_t before = enemyBullets.size();
    eye->Update(players);
    if (enemyBullets.size() == before) continue;
    EXPECT_EQ(enemyBullets.size() - before, c.perVolley) << update;
    volleysAt.push_back(update);
  }
  ASSERT_GE(volleysAt.size(), 5u);
  for (std::size_t i = 1; i < volleysAt.size(); ++i) {
    EXPECT_EQ(volleysAt[i] - volleysAt[i - 1], period);
  }
  const float heading = eye->GetBody()->Get()->GetAngle();
  EXPECT_NEAR(heading, kPi / 2, 1e-4) << "it faces the player below";
  const std::vector<float> angles = BulletAngles();
  const std::string spread = c.spread;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    SCOPED_TRACE(i);
    // Wrapped to within half a turn of the heading, so that its sign tells the side.
    const float off = std::remainder(angles[i] - heading, 2 * kPi);
    if (spread == "pair") {
      // Five degrees are 0.0872665 radians; even indices lie on the positive side of the heading
      // and odd ones on the negative.
      EXPECT_NEAR(off, i % 2 == 0 ? 0.0872665f : -0.0872665f, 1e-4);
      continue;
    }
    const bool left = spread == "+" || (spread == "+-" && i % 2 == 0);
    // Flipping the sign for shots on the right lets both sides share one range, 0 to 0.2. The
    // small negative bound forgives rounding on a shot that flies straight along the heading.
    EXPECT_GE(left ? off : -off, -1e-5f);
    EXPECT_LE(left ? off : -off, 0.2f);
  }
}

// The singles depend on whom the eye faces: they alternate sides against the first player and keep
// to one side against the second. The pairs are the same against both. The names become test
// names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Patterns, MedamaVolleyTest,
    ::testing::Values(VolleyCase{"OddWayAtTheFirst", MedamaEnemyMode::OddWay, 0, 1, "+-"},
                      VolleyCase{"OddWayAtTheSecond", MedamaEnemyMode::OddWay, 1, 1, "+"},
                      VolleyCase{"EvenWayAtTheFirst", MedamaEnemyMode::EvenWay, 0, 2, "pair"},
                      VolleyCase{"EvenWayAtTheSecond", MedamaEnemyMode::EvenWay, 1, 2, "pair"}),
    [](const auto& test) { return std::string(test.param.name); });

// A run of modes, one after the other, and whether the last of them still gets to shoot with the
// timer the others left it.
struct SharedTimerCase {
  const char* name;
  /// One period each, at half its hit points so that no pause comes between them.
  std::vector<MedamaEnemyMode> modes;
  // The index of the player it faces, as in `VolleyCase`.
  int nearer;
  /// Whether the last mode fires in its period.
  bool fires;
};

class MedamaSharedTimerTest : public MedamaEnemyTest,
                              public ::testing::WithParamInterface<SharedTimerCase> {};

TEST_P(MedamaSharedTimerTest, AModeThatFindsTheTimerPastItsOwnCountFiresOnlyIfItResetsIt) {
  const SharedTimerCase& c = GetParam();
  AddPlayer(1000, 1600);
  if (c.nearer == 1) AddPlayer(1000, 1300);
  // Brings it to exactly half, where the pauses stop: of 101 hit points 51 are taken and 50 stay.
  // A pause would come between the modes and break the chain.
  eye->HitByCharacterAttack(eye->MaxHitPoint() - eye->MaxHitPoint() / 2);
  StartAttacking(c.modes.front());
  const int period = tunables::CodeMedama::ModeCangeCountMax;
  std::size_t before = 0;
  for (std::size_t next = 1; next < c.modes.size(); ++next) {
    // One update short of the period, so that the seeded update after it is the one that draws the
    // next mode.
    for (int update = 1; update < period; ++update) eye->Update(players);
    RandomUnit::Seed(SeedPicking(static_cast<int>(c.modes[next]), 4));
    // Taken anew at each change, so at the end it holds the count from when the last mode was
    // drawn, and bullets of earlier modes do not count as its own.
    before = enemyBullets.size();
    eye->Update(players);
    ASSERT_EQ(eye->Mode(), c.modes[next]);
  }
  // Stops before the next draw, which could bring in another mode and its bullets.
  for (int update = 1; update < period; ++update) eye->Update(players);
  ASSERT_EQ(eye->Mode(), c.modes.back()) << "one whole period of the last mode";
  EXPECT_EQ(enemyBullets.size() > before, c.fires);
}

using enum MedamaEnemyMode;
// The singles stand here against both players after the same ring: silent at the second, firing at
// the first. The last case needs three modes, because the silent pairs in the middle are what
// carry the timer past the ring's count.
INSTANTIATE_TEST_SUITE_P(
    Modes, MedamaSharedTimerTest,
    ::testing::Values(
        // A ring's count is the longest: its period ends with the timer past the others' counts.
        SharedTimerCase{"RingThenPairs", {Omnidirectional, EvenWay}, 0, false},
        SharedTimerCase{"RingThenSinglesAtTheSecond", {Omnidirectional, OddWay}, 1, false},
        SharedTimerCase{"RingThenSinglesAtTheFirst", {Omnidirectional, OddWay}, 0, true},
        SharedTimerCase{"PairsThenRing", {EvenWay, Omnidirectional}, 0, true},
        // Held pairs let the timer run on past a ring's count too.
        SharedTimerCase{
            "RingThenHeldPairsThenRing", {Omnidirectional, EvenWay, Omnidirectional}, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Builds no spirit up front, since one test has to set the difficulty before she is made; each
// test calls `Summon` when its stage is ready.
class SiraYukiEnemyTest : public ::testing::Test, protected EnemyStage {
 protected:
  std::shared_ptr<SiraYukiEnemy> Summon() {
    auto spirit = Make<SiraYukiEnemy>(EnemyType::SiraYukiEnemy, {1000, 1000});
    // Her summoned children join this manager, where the summoning test counts them.
    spirit->SetEnemyManager(&enemies);
    return spirit;
  }
  /// The barrier's cell in the drawing, or -1 when none is drawn.
  int BarrierCell(const SiraYukiEnemy& spirit) {
    const auto sprites = Record([&] { spirit.Draw(*MainSprite, {}); });
    // The first sprite is the spirit and the second her barrier. Cells are 96 pixels high, so a
    // source top of 192 is cell 2.
    return sprites.size() < 2 ? -1 : sprites[1].source.top / 96;
  }
  /// Through her first pause, choosing `mode` at its end.
  void StartMode(SiraYukiEnemy& spirit, SiraYukiEnemyMode mode) {
    // Runs `IdleCountMax` + 1 updates, all of them idle; the update after the loop makes the
    // choice.
    for (int update = 0; update <= tunables::EnemySirayukiSougi::IdleCountMax; ++update) {
      spirit.Update(players);
      ASSERT_EQ(spirit.Mode(), SiraYukiEnemyMode::Idle);
    }
    // The attacks are numbered from 1, after `Idle`, so the draw is one less than the mode. It is
    // a draw of three, as summoning is not open to her before a restored barrier.
    RandomUnit::Seed(SeedPicking(static_cast<int>(mode) - 1, 3));
    spirit.Update(players);
    ASSERT_EQ(spirit.Mode(), mode);
  }
  /// How many bullets each update of her current mode adds, until she is idle again.
  std::vector<std::size_t> ShotsUntilIdle(SiraYukiEnemy& spirit) {
    std::vector<std::size_t> shots;
    // The update that chose the mode is not in the list, so entry 0 is the first frame after it.
    // The last entry is the update that went back to idle; the limit ends a mode that never does.
    while (spirit.Mode() != SiraYukiEnemyMode::Idle && shots.size() < 1000) {
      const std::size_t before = enemyBullets.size();
      spirit.Update(players);
      shots.push_back(enemyBullets.size() - before);
    }
    return shots;
  }
  /// Updates until the mode changes; the updates it took, or -1.
  static int UpdateUntilModeChanges(SiraYukiEnemy& spirit, const EnemyBase::Players& players,
                                    int most = 2000) {
    const SiraYukiEnemyMode mode = spirit.Mode();
    for (int update = 1; update <= most; ++update) {
      spirit.Update(players);
      if (spirit.Mode() != mode) return update;
    }
    return -1;
  }
};

TEST_F(SiraYukiEnemyTest,
       FromTheFourthDifficultyTheBarrierHasHalfItsStrengthAndItsLookFollowsThat) {
  // Difficulties count from 0, so 3 is the fourth.
  for (const std::int32_t difficulty : {1, 3}) {
    SCOPED_TRACE(difficulty);
    // Set before `Summon`, because the strength expected below depends on this level.
    level = ReadDifficulty(difficulty);
    // Worked out from the parameter file rather than from her own `FullBarrier`, so a wrong
    // strength in her cannot confirm itself. The product is cut to a whole number before it is
    // halved.
    const int full = static_cast<int>(static_cast<float>(ParameterFile::Instance().GetInt(
                                          "EnemySirayukiSougi.IceBaryaMaxHelth")) *
                                      level.enemyHitpointMagni);
    const auto spirit = Summon();
    const int expected = difficulty >= 3 ? full / 2 : full;
    ASSERT_EQ(spirit->Shield(), expected);
    // A share of the barrier's strength and the cell it should show. The pairs 61 and 60, and 31
    // and 30, stand on both sides of the two changes.
    struct Step {
      int percent;
      int cell;
    };
    for (const Step step :
         {Step{100, 0}, Step{61, 0}, Step{60, 1}, Step{31, 1}, Step{30, 2}, Step{1, 2}}) {
      const int wanted = expected * step.percent / 100;
      // Takes away only the difference to the wanted strength. The same spirit goes down step by
      // step, so the percentages must fall; the first step takes nothing.
      spirit->HitByCharacterAttack(spirit->Shield() - wanted);
      EXPECT_EQ(BarrierCell(*spirit), step.cell) << step.percent;
    }
    // Brought to exactly zero, which already counts as broken.
    spirit->HitByCharacterAttack(spirit->Shield());
    EXPECT_EQ(BarrierCell(*spirit), -1) << "a broken barrier is not drawn";
  }
}

TEST_F(SiraYukiEnemyTest, ABrokenBarrierIsRaisedAgainAndOnlyThenMaySheSummon) {
  namespace Tune = tunables::EnemySirayukiSougi;
  AddPlayer(1000, 1500);
  const auto spirit = Summon();
  std::set<SiraYukiEnemyMode> modes;
  // Counts changes of mode, the returns to idle among them, so fewer than thirty of these are
  // attacks.
  for (int decision = 0; decision < 30; ++decision) {
    ASSERT_NE(UpdateUntilModeChanges(*spirit, players), -1);
    modes.insert(spirit->Mode());
    // Loading again also empties the bullets, which would otherwise pile up over the long run.
    EXPECT_EQ(enemyBullets.LoadResources(), S_OK);
  }
  EXPECT_FALSE(modes.contains(SiraYukiEnemyMode::Summon)) << "not before the first restoration";
  EXPECT_TRUE(modes.contains(SiraYukiEnemyMode::Spin) &&
              modes.contains(SiraYukiEnemyMode::Scatter) &&
              modes.contains(SiraYukiEnemyMode::Stream));
  while (spirit->Mode() != SiraYukiEnemyMode::Idle) spirit->Update(players);
  // One point more than the barrier holds shows that the excess is lost rather than passed on to
  // her.
  spirit->HitByCharacterAttack(spirit->Shield() + 1);
  EXPECT_EQ(spirit->HitPoint(), spirit->MaxHitPoint()) << "breaking it leaves her unhurt";
  // She was hit while idle, so her next change of mode has to be the restoration.
  UpdateUntilModeChanges(*spirit, players);
  ASSERT_EQ(spirit->Mode(), SiraYukiEnemyMode::RestoreBarrier);
  EXPECT_EQ(UpdateUntilModeChanges(*spirit, players), Tune::IceBaryaFukkatu + 1);
  EXPECT_EQ(spirit->Shield(), spirit->FullBarrier());
  EXPECT_EQ(spirit->BarrierRestores(), 1);
  EXPECT_NE(spirit->Mode(), SiraYukiEnemyMode::Idle) << "an attack follows at once";
  // Summoning is one choice among several now, so the test waits through up to sixty changes for
  // it to be drawn.
  for (int decision = 0; decision < 60 && spirit->Mode() != SiraYukiEnemyMode::Summon; ++decision) {
    UpdateUntilModeChanges(*spirit, players);
    EXPECT_EQ(enemyBullets.LoadResources(), S_OK);
  }
  ASSERT_EQ(spirit->Mode(), SiraYukiEnemyMode::Summon);
  // The children are there once this mode has ended, so they are counted only after it.
  EXPECT_EQ(UpdateUntilModeChanges(*spirit, players), Tune::SammonFriendTime + 1);
  ASSERT_EQ(enemies.Groups().size(), 1u);
  EXPECT_EQ(enemies.CountLiveEnemies(), static_cast<std::uint32_t>(Tune::SammonFriend.Get()));
  const EnemyGroup& group = *enemies.Groups().front();
  // The cast gives null for an enemy of another type, so the assertion below also checks what was
  // summoned.
  const auto* leader = dynamic_cast<const SnowSlaveEnemy*>(group.GetLeader().get());
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->Variant(), 0);
  EXPECT_NEAR(leader->Position().x, spirit->Position().x, 0.01);
}

TEST_F(SiraYukiEnemyTest, HerUpdateNeverEndsHerAndABlastNeitherHurtsNorPushesHerThroughTheBarrier) {
  AddPlayer(1000, 1500);
  const auto spirit = Summon();
  const int barrier = spirit->Shield();
  const int full = spirit->HitPoint();
  spirit->HitByExplosion(40, -40, 100);
  EXPECT_EQ(spirit->HitPoint(), full) << "the barrier takes the blast";
  EXPECT_EQ(spirit->Shield(), barrier - 100);
  // Only `barrier` - 100 is left by now, so this blast is 100 too strong, and her hit points must
  // still be full.
  spirit->HitByExplosion(40, -40, barrier);
  EXPECT_LE(spirit->Shield(), 0);
  EXPECT_EQ(spirit->HitPoint(), full) << "what breaks the barrier goes no further";
  spirit->HitByExplosion(40, -40, 100);
  EXPECT_EQ(spirit->HitPoint(), full - 100) << "without it a blast hurts her";
  // One step of the world lets a push from the blasts show as speed or as a change of place.
  world->Step();
  const Vec2 velocity = spirit->GetBody()->GetVelocityPixels();
  EXPECT_NEAR(std::hypot(velocity.x, velocity.y), 0, 1e-3) << "no blast moves her";
  EXPECT_NEAR(spirit->Position().x, 1000, 1e-3);
  EXPECT_NEAR(spirit->Position().y, 1000, 1e-3);
  spirit->HitByExplosion(0, 0, spirit->HitPoint() + 1);
  ASSERT_LE(spirit->HitPoint(), 0);
  // `Update` goes on returning true with no hit points left, so whoever owns her has to decide
  // when she goes.
  for (int update = 0; update < 300; ++update) EXPECT_TRUE(spirit->Update(players));
}

TEST_F(SiraYukiEnemyTest, HerSpinTurnsAFullSweepEachWayAndShootsEveryFifthFrameUntilSheTurnsTwice) {
  namespace Tune = tunables::EnemySirayukiSougi;
  AddPlayer(1000, 1500);
  const auto spirit = Summon();
  StartMode(*spirit, SiraYukiEnemyMode::Spin);
  // Update 1 chose the spin.
  std::vector<int> shotsAt;
  std::vector<int> flipsAt;
  float angle = spirit->GetBody()->Get()->GetAngle();
  // Starts out positive, so a first step the other way would be counted as a turn.
  float lastStep = Tune::TurnSpeed;
  // Starts at 2, so that the numbers below count from the update that chose the spin.
  for (int update = 2; spirit->Mode() == SiraYukiEnemyMode::Spin && update < 1000; ++update) {
    const std::size_t before = enemyBullets.size();
    spirit->Update(players);
    if (enemyBullets.size() != before) shotsAt.push_back(update);
    // The direction is read from the change of angle: a change of sign from one update to the next
    // is a turn.
    const float step = spirit->GetBody()->Get()->GetAngle() - angle;
    EXPECT_NEAR(std::abs(step), Tune::TurnSpeed, 1e-4) << update;
    if ((step > 0) != (lastStep > 0)) flipsAt.push_back(update);
    angle += step;
    lastStep = step;
  }
  EXPECT_EQ(spirit->Mode(), SiraYukiEnemyMode::Idle);
  ASSERT_EQ(flipsAt.size(), 2u) << "one way, back, and round again";
  // The sweep is 6.14 radians: the frame that reaches it turns her round for the next.
  const int sweep = static_cast<int>(std::ceil(6.14f / Tune::TurnSpeed));
  // Update 2 makes the first step, so updates 2 to `sweep` + 1 make the whole sweep and the first
  // step back comes on the next. At 0.05 radians a frame, `sweep` would be 123 and the turn at
  // 125.
  EXPECT_EQ(flipsAt[0], sweep + 2);
  // Rounding over two sweeps may move the second turn by a frame.
  EXPECT_NEAR(flipsAt[1], 2 * sweep + 2, 1);
  ASSERT_FALSE(shotsAt.empty());
  EXPECT_EQ(shotsAt.front(), Tune::IceBallShootWaitBase + 3);
  for (std::size_t i = 1; i < shotsAt.size(); ++i) {
    EXPECT_EQ(shotsAt[i] - shotsAt[i - 1], Tune::IceBallShootWaitBase + 1);
  }
  // The turn is decided a frame before its first reversed step, hence the - 1. She stops with a
  // shot, so the spin may run on for up to `IceBallShootWaitBase` updates after that frame.
  const int sinceSecondTurn = shotsAt.back() - (flipsAt[1] - 1);
  EXPECT_GE(sinceSecondTurn, 0) << "she stops at the first shot after turning twice";
  EXPECT_LE(sinceSecondTurn, Tune::IceBallShootWaitBase);
}

TEST_F(SiraYukiEnemyTest, HerScatterIsFourShotsEveryFourthFrameWithAnAimedFifthEveryThirtySixth) {
  AddPlayer(1400, 1000);
  const auto spirit = Summon();
  StartMode(*spirit, SiraYukiEnemyMode::Scatter);
  const std::vector<std::size_t> shots = ShotsUntilIdle(*spirit);
  ASSERT_EQ(shots.size(), 120u);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const std::size_t frame = i + 1;
    // Frame 4 fires four, frame 36 fires five and frame 37 none. As 36 is a multiple of 4, the
    // aimed shot comes together with a scatter, never alone.
    const std::size_t expected = frame % 4 != 0 ? 0 : frame % 36 == 0 ? 5 : 4;
    EXPECT_EQ(shots[i], expected) << frame;
  }
  // The player stands to the right, which is angle 0.
  EXPECT_NEAR(spirit->GetBody()->Get()->GetAngle(), 0, 1e-4) << "facing her target";
}

TEST_F(SiraYukiEnemyTest, HerStreamTurnsTowardHerTargetAndShootsEveryThirdFrameFromAroundHer) {
  namespace Tune = tunables::EnemySirayukiSougi;
  CharacterBase& player = AddPlayer(1400, 1000);
  const auto spirit = Summon();
  StartMode(*spirit, SiraYukiEnemyMode::Stream);
  ASSERT_NEAR(spirit->GetBody()->Get()->GetAngle(), 0, 1e-4);
  // Moved from her right to straight below only after she has chosen, so that she has a quarter
  // turn to make while she shoots.
  player.SetPosition(1000, 1400);
  const std::vector<std::size_t> shots = ShotsUntilIdle(*spirit);
  ASSERT_EQ(shots.size(), 120u);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i], (i + 1) % 3 == 0 ? 1u : 0u) << i + 1;
  }
  EXPECT_NEAR(spirit->GetBody()->Get()->GetAngle(), kPi / 2, 1e-4) << "turned round to it";
  const auto sprites = Record([&] { enemyBullets.Draw(*MainSprite, {}); });
  // One shot every third of 120 frames makes 40, all of them still there to be looked at.
  ASSERT_EQ(sprites.size(), 40u);
  float widest = 0;
  for (const auto& sprite : sprites) {
    const platform::Vec3 at = sprite.Place(sprite.centre.x, sprite.centre.y);
    // The shots have not moved from where they appeared, so their places show the square they are
    // spread over: 80 to each side of her.
    EXPECT_LE(std::abs(at.x - 1000), 80.01f);
    EXPECT_LE(std::abs(at.y - 1000), 80.01f);
    widest = std::max({widest, std::abs(at.x - 1000), std::abs(at.y - 1000)});
  }
  // Without this, shots that all start at her centre would pass the checks above.
  EXPECT_GT(widest, 40) << "spread over the square about her";
  // The first shots left before she had turned far: along her heading of the moment.
  EXPECT_NEAR(RotationOf(sprites.front()), 0, 3 * Tune::TurnSpeed + 1e-3);
}

// Makes no enemy of its own, since each test picks the kind and the place.
class SnowSlaveEnemyTest : public ::testing::Test, protected EnemyStage {
 protected:
  /// Updates without moving anything, so that no shot leaves; the shots fired meanwhile.
  std::size_t ShotsUntilRest(SnowSlaveEnemy& snow) {
    // If it never rests, the loop gives up after 400 updates and the count that comes back fails
    // the caller.
    for (int update = 0; update < 400 && snow.State() != SnowSlaveEnemyState::Rest; ++update) {
      snow.Update(players);
    }
    // The whole list, not what was added, so a caller must empty it between two enemies.
    return enemyBullets.size();
  }
};

TEST_F(SnowSlaveEnemyTest, ABurstIsThreeShotsOnEachOfSixtyOneFramesAndAFanItsNumberOnEachOfItsOwn) {
  namespace Tune = tunables::SnowSlaveEnemy;
  AddPlayer(1000, 1300);
  const auto burst = Make<SnowSlaveEnemy>(EnemyType::SnowSlaveBurst, {1000, 1000});
  // Three shots on 61 frames are 183.
  EXPECT_EQ(ShotsUntilRest(*burst), 183u);
  // Empties the list, so that the fan's count does not include the burst's 183.
  EXPECT_EQ(enemyBullets.LoadResources(), S_OK);
  const auto fan = Make<SnowSlaveEnemy>(EnemyType::SnowSlaveFan, {1000, 1000});
  EXPECT_EQ(ShotsUntilRest(*fan),
            static_cast<std::size_t>(Tune::Attack2BulletNum * (Tune::Attack2ShotTime + 1)));
  // The fan's shots all fly along its heading, from points about it.
  const auto sprites = Record([&] { enemyBullets.Draw(*MainSprite, {}); });
  for (const auto& sprite : sprites) {
    const platform::Vec3 at = sprite.Place(sprite.centre.x, sprite.centre.y);
    // The corner of a square reaching 35 to each side, about 49.5 from its middle, with a little
    // room for rounding.
    EXPECT_LE(std::hypot(at.x - 1000, at.y - 1000), 35 * std::sqrt(2.0f) + 0.1f);
  }
  // The sound belongs to the fan as a whole, not to its single shots.
  EXPECT_EQ(Plays("data/sound/se_snow_shot2.wav"), 1);
  EXPECT_GE(Plays("data/sound/se_charge2.wav"), 2);
}

TEST_F(SnowSlaveEnemyTest,
       HurtFromAfarItWakesAndTurnsToTheNearerPlayerAndRestsWhenItsTargetIsDown) {
  // At 1000 to the right, this player is nearer than the other, 2000 to the left; both are out of
  // its notice.
  CharacterBase& near = AddPlayer(2000, 1000);
  AddPlayer(-1000, 1000);
  const auto snow = Make<SnowSlaveEnemy>(EnemyType::SnowSlaveBurst, {1000, 1000});
  snow->Update(players);
  EXPECT_EQ(snow->State(), SnowSlaveEnemyState::Idle) << "too far to notice";
  // A single point is enough: being hurt wakes it at a distance where it would not notice a player
  // by itself.
  snow->HitByCharacterAttack(1);
  snow->Update(players);
  EXPECT_EQ(snow->State(), SnowSlaveEnemyState::Chase);
  float angle = snow->GetBody()->Get()->GetAngle();
  for (int update = 0; update < 5; ++update) {
    snow->Update(players);
    const float now = snow->GetBody()->Get()->GetAngle();
    // Five equal steps show that it turns at a fixed rate and does not snap to its target.
    EXPECT_NEAR(now - angle, tunables::SnowSlaveEnemy::TurnSpeed, 1e-5) << "toward the right";
    angle = now;
  }
  // Far more damage than a player can take, to bring the target down.
  near.HitByEnemyAttack(100000);
  snow->Update(players);
  // Losing its target costs one idle update; the next starts the chase of the other player.
  EXPECT_EQ(snow->State(), SnowSlaveEnemyState::Idle);
  snow->Update(players);
  EXPECT_EQ(snow->State(), SnowSlaveEnemyState::Chase) << "hurt, it wakes again at once";
  angle = snow->GetBody()->Get()->GetAngle();
  snow->Update(players);
  EXPECT_EQ(snow->State(), SnowSlaveEnemyState::Chase);
  // The angle rose toward the player on the right and now falls, so the new target is the one on
  // the left.
  EXPECT_LT(snow->GetBody()->Get()->GetAngle(), angle) << "now toward the other, on the left";
}

TEST_F(SnowSlaveEnemyTest,
       ADyingSnowChildFadesFromItsHundredAndSecondFrameAndGoesOnItsHundredAndTwentySecond) {
  const auto snow = Make<SnowSlaveEnemy>(EnemyType::SnowSlaveFan, {1000, 1000});
  snow->HitByCharacterAttack(snow->HitPoint());
  // Clears what the fatal hit left behind, so that the zero effects at the end speak for the dying
  // alone.
  effects.Clear();
  std::vector<int> alphas;
  // Starts at 1 to count the last update, which returns false and does not enter the loop; 121
  // updates keep it and the 122nd lets it go.
  int frames = 1;
  while (snow->Update(players) && frames < 200) {
    const auto sprites = Record([&] { snow->Draw(*MainSprite, {}); });
    ASSERT_EQ(sprites.size(), 1u) << "no ring while dying";
    // The alpha is the top byte of the colour.
    alphas.push_back(static_cast<int>(sprites[0].color >> 24));
    ++frames;
  }
  EXPECT_EQ(frames, 122);
  EXPECT_EQ(alphas[100], 255) << "frame 101";
  // Index 101 is frame 102, the first below full.
  EXPECT_EQ(alphas[101], 242) << "frame 102";
  EXPECT_TRUE(snow->GetBody() && snow->GetBody()->Get()) << "its body stays until it goes";
  EXPECT_EQ(effects.size(), 0u);
  // It leaves no object behind either.
  EXPECT_EQ(objects.size(), 0u);
}

TEST_F(SnowSlaveEnemyTest, ChasingItPushesAlongItsHeadingButNeverFasterThanItsSpeed) {
  namespace Tune = tunables::SnowSlaveEnemy;
  AddPlayer(1000, 1400);
  const auto snow = Make<SnowSlaveEnemy>(EnemyType::SnowSlaveBurst, {1000, 1000});
  snow->Update(players);
  // At 400 the player is near enough to wake it without a hit, unlike the 1000 of the test above.
  ASSERT_EQ(snow->State(), SnowSlaveEnemyState::Chase);
  float fastest = 0;
  for (int update = 0; update < 20; ++update) {
    snow->Update(players);
    ASSERT_EQ(snow->State(), SnowSlaveEnemyState::Chase);
    const Vec2 velocity = snow->GetBody()->GetVelocityPixels();
    const float speed = std::hypot(velocity.x, velocity.y);
    EXPECT_LE(speed, Tune::MoveSpeed + 1e-3f) << update;
    // Compares the direction of movement with the heading, wrapped so that angles a full turn
    // apart count as equal.
    EXPECT_NEAR(
        std::remainder(std::atan2(velocity.y, velocity.x) - snow->GetBody()->Get()->GetAngle(),
                       2 * kPi),
        0, 1e-3);
    fastest = std::max(fastest, speed);
  }
  // Together with the upper limit in the loop this pins the top speed: it is reached, and it is
  // not passed.
  EXPECT_NEAR(fastest, Tune::MoveSpeed, 1e-3) << "it reaches its speed";
}

TEST(TurnTowardTest, TurnsTheShorterWayByTheStepAndNeverPastItsTarget) {
  struct Case {
    float from;
    float target;
    float step;
    float expected;
  };
  // From 3 to -3 the short way leads up through pi, a distance of about 0.28, so the step goes to
  // 3.1 and not down to 2.9; the reverse case mirrors it. A target nearer than the step, such as
  // 0.05 with a step of 0.1, is met exactly, and an angle already on its target stays.
  const Case cases[] = {
      {0, 1, 0.1f, 0.1f},      {0, -1, 0.1f, -0.1f},
      {0, 0.05f, 0.1f, 0.05f}, {0, -0.05f, 0.1f, -0.05f},
      {3, -3, 0.1f, 3.1f},     {-3, 3, 0.1f, -3.1f},
      {1, 1, 0.1f, 1},         {0.5f, 0.5f + 1e-4f, 0.1f, 0.5f + 1e-4f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TurnToward(c.from, c.target, c.step), c.expected, 1e-5)
        << c.from << " " << c.target;
  }
}

}  // namespace
}  // namespace ostrel_game
