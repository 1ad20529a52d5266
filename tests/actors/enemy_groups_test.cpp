/*
 * Drives the enemy manager through updates and draws, and checks how groups and spawners live,
 * count, show themselves and disappear. A killed enemy merely has its hit points taken; the
 * following updates play out its death, and its group then drops it. Spawners are counted along
 * with the enemies, and that count decides whether they may send another group. The spawner tests
 * set the tunables before they add a spawner, and the item test seeds the random numbers to
 * foretell each drop.
 */
#include <gmock/gmock.h>

#include <set>

#include "actors/effects/burst_effects.h"
#include "actors/enemies/enemy_tunables.h"
#include "actors/enemies/general_enemy.h"
#include "actors/enemies/item_drop.h"
#include "actors/enemies/sira_yuki_enemy.h"
#include "actors/items/items.h"
#include "app/globals.h"
#include "engine/difficulty.h"
#include "tests/actors/enemy_stage.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Vec2;

class EnemyGroupsTest : public ::testing::Test, protected EnemyStage {
 protected:
  /// Hurts an enemy past death; it then takes its dying frames.
  static void Kill(EnemyBase& enemy) { enemy.HitByCharacterAttack(enemy.HitPoint() + 1); }
  /// Updates until the enemy's group lets it go.
  void UpdateUntilGone(const std::weak_ptr<EnemyBase>& enemy) {
    // The weak pointer expires when the last owner lets go, so a caller that still holds the enemy
    // would run through all 200 updates in vain.
    for (int tick = 0; tick < 200 && !enemy.expired(); ++tick) enemies.Update(players);
  }
  template <class Effect>
  int CountEffects() const {
    int count = 0;
    for (const auto& effect : effects)
      count += dynamic_cast<const Effect*>(effect.get()) != nullptr;
    return count;
  }
};

TEST_F(EnemyGroupsTest, AGroupHasItsLeaderOnTheSpotAndItsMembersCloseAround) {
  struct Case {
    int extra;
    std::size_t members;
  };
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{7, 7}, Case{-3, 0}}) {
    SCOPED_TRACE(c.extra);
    enemies.Clear();
    enemies.AddGroup({640, 320}, EnemyType::GeneralEnemy, c.extra);
    ASSERT_EQ(enemies.Groups().size(), 1u);
    const EnemyGroup& group = *enemies.Groups().front();
    ASSERT_TRUE(group.GetLeader());
    EXPECT_NEAR(group.GetLeader()->Position().x, 640, 0.01);
    EXPECT_NEAR(group.GetLeader()->Position().y, 320, 0.01);
    ASSERT_EQ(group.Members().size(), c.members);
    for (const auto& member : group.Members()) {
      // Members may stand up to 50 pixels off on each axis, a square around the leader; the extra
      // 0.01 allows for rounding in the body's position.
      EXPECT_LE(std::abs(member->Position().x - 640), 50.01f);
      EXPECT_LE(std::abs(member->Position().y - 320), 50.01f);
    }
    EXPECT_EQ(enemies.CountLiveEnemies(), 1 + c.members);
  }
}

TEST_F(EnemyGroupsTest, AGroupOfNoEnemyTypeMakesNobodyAndIsDroppedAtItsFirstUpdate) {
  enemies.AddGroup({0, 0}, static_cast<EnemyType>(17), 4);
  EXPECT_EQ(enemies.CountLiveEnemies(), 0u);
  enemies.Update(players);
  EXPECT_TRUE(enemies.Groups().empty());
}

TEST_F(EnemyGroupsTest, DyingEnemiesCountUntilTheirGroupLetsThemGoAndTheGroupOutlivesItsLeader) {
  // A limit of 0 leaves the spawner no room to send groups, so the counts below change through
  // deaths alone.
  Tune({{"EnemySpawnObject.BeginSpawnEnemyNum", "0"}});
  enemies.AddGroup({400, 400}, EnemyType::GeneralEnemy, 1);
  enemies.AddSpawnObject({1500, 1500}, 0);
  const EnemyGroup& group = *enemies.Groups().front();
  const std::weak_ptr<EnemyBase> leader = group.GetLeader();
  Kill(*group.GetLeader());
  enemies.Update(players);
  EXPECT_EQ(enemies.CountLiveEnemies(), 3u) << "the dying leader, the member and the spawner";
  UpdateUntilGone(leader);
  EXPECT_FALSE(group.GetLeader());
  EXPECT_EQ(enemies.CountLiveEnemies(), 2u);
  ASSERT_EQ(enemies.Groups().size(), 1u) << "the member carries on";
  const std::weak_ptr<EnemyBase> member = group.Members().front();
  Kill(*member.lock());
  UpdateUntilGone(member);
  EXPECT_TRUE(enemies.Groups().empty());
  EXPECT_EQ(enemies.CountLiveEnemies(), 1u);
}

TEST_F(EnemyGroupsTest, EveryEnemyWithHitPointsIsOfferedToEveryPlayerAndTheDyingToNobody) {
  // Each player has one enemy 100 pixels away and the other 700 away, so the nearer offer is plain
  // for both.
  CharacterBase& first = AddPlayer(100, 100);
  CharacterBase& second = AddPlayer(900, 100);
  enemies.AddGroup({200, 100}, EnemyType::GeneralEnemy, 0);
  enemies.AddGroup({800, 100}, EnemyType::GeneralEnemy, 0);
  const auto near = enemies.Groups().front()->GetLeader();
  const auto far = enemies.Groups().back()->GetLeader();
  enemies.Update(players);
  EXPECT_EQ(first.LockOnTarget().lock(), near);
  EXPECT_EQ(second.LockOnTarget().lock(), far);
  // Players are updated after the enemies, as in a stage tick, before the next round of offers.
  first.Update();
  second.Update();
  Kill(*near);
  enemies.Update(players);
  EXPECT_EQ(first.LockOnTarget().lock(), far) << "the dying one is offered to nobody";
}

TEST_F(EnemyGroupsTest, AnEnemyOrSpawnerIsDrawnWhenItsCellLiesInTheViewEdgesIncluded) {
  struct Case {
    Vec2 at;
    bool drawn;
  };
  // The view is in cells of 64 pixels: left 2, top 3, right 10, bottom 8. Position 128 is cell 2
  // and 640 is cell 10, both just inside. 641 is out although whole division would still give 10,
  // so the position must not be rounded down before the right and bottom edges are tested.
  const platform::Rect view{2, 3, 10, 8};
  for (const Case c : {Case{{128, 192}, true}, Case{{640, 512}, true}, Case{{127, 300}, false},
                       Case{{641, 300}, false}, Case{{300, 191}, false}, Case{{300, 513}, false},
                       Case{{400, 400}, true}}) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    EXPECT_EQ(InViewCells(view, c.at), c.drawn);
    enemies.Clear();
    enemies.AddGroup(c.at, EnemyType::GeneralEnemy, 0);
    enemies.AddSpawnObject(c.at, 0);
    const auto sprites = Record([&] {
      for (const auto& group : enemies.Groups()) group->Draw(view, *MainSprite, {});
      enemies.DrawSpawnObjects(view, *MainSprite, {});
    });
    EXPECT_EQ(sprites.size(), c.drawn ? 3u : 0u) << "the enemy, and the spawner's two layers";
  }
}

TEST_F(EnemyGroupsTest, LoadingForAStageOrARetryEmptiesTheLists) {
  enemies.AddGroup({0, 0}, EnemyType::GeneralEnemy, 2);
  enemies.AddSpawnObject({500, 0}, 0);
  EXPECT_EQ(enemies.LoadResources(), S_OK) << "the pictures are already held, which is fine";
  EXPECT_TRUE(enemies.Groups().empty());
  EXPECT_TRUE(enemies.SpawnObjects().empty());
}

class SpawnObjectTest : public EnemyGroupsTest {
 protected:
  // The group size includes the leader, so 3 means a leader and two members, and 0 still sends a
  // leader alone.
  void TuneSpawner(int interval, int beginSpawnEnemyNum, int enemyNum = 3) {
    Tune({{"EnemySpawnObject.SpawnInterval", std::to_string(interval)},
          {"EnemySpawnObject.BeginSpawnEnemyNum", std::to_string(beginSpawnEnemyNum)},
          {"EnemySpawnObject.SpawnEnemyNum", std::to_string(enemyNum)}});
  }
  /// The updates, from 1, on which the spawner sent a group.
  std::vector<int> SpawnUpdates(int updates) {
    std::vector<int> when;
    for (int update = 1; update <= updates; ++update) {
      const std::size_t before = enemies.Groups().size();
      enemies.Update(players);
      // Nothing in these tests kills an enemy, so no group leaves the list and a longer list means
      // a new group.
      if (enemies.Groups().size() > before) when.push_back(update);
    }
    return when;
  }
};

TEST_F(SpawnObjectTest, ASpawnerSendsAGroupAtOnceAndThenOnceAnIntervalWhileThereIsRoom) {
  TuneSpawner(5, 100);
  enemies.AddSpawnObject({2000, 2000}, 0);
  // An interval of 5 lets five updates pass between two groups, so they come six updates apart.
  // Four groups of three and the spawner make 13, well under the limit of 100.
  EXPECT_THAT(SpawnUpdates(20), testing::ElementsAre(1, 7, 13, 19));
  const EnemyGroup& group = *enemies.Groups().front();
  EXPECT_EQ(group.Members().size(), 2u) << "groups of SpawnEnemyNum";
  EXPECT_TRUE(dynamic_cast<const GeneralEnemy*>(group.GetLeader().get()));
}

TEST_F(SpawnObjectTest, ASpawnerCountsItselfAndWaitsForRoom) {
  struct Case {
    int beginSpawnEnemyNum;
    int enemyNum;
    std::vector<int> spawns;
  };
  // At an interval of 1 the chances come on updates 1, 3, 5 and 7, and a group is sent while the
  // count is below the limit. Groups of three make the count 1, 4, 7, 10, so a limit of 4 stops
  // after one group and 5 allows a second, overshooting to 7. With a size of 0 each group adds
  // one, and the count stays under 9 throughout.
  const Case cases[] = {
      {1, 3, {}}, {2, 3, {1}}, {4, 3, {1}}, {5, 3, {1, 3}}, {8, 3, {1, 3, 5}}, {9, 0, {1, 3, 5, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beginSpawnEnemyNum);
    enemies.Clear();
    TuneSpawner(1, c.beginSpawnEnemyNum, c.enemyNum);
    enemies.AddSpawnObject({2000, 2000}, 0);
    EXPECT_EQ(SpawnUpdates(8), c.spawns);
  }
}

TEST_F(SpawnObjectTest, AHitSpawnerFlashesRedInStepsOfThreeFramesAndABrokenOneBursts) {
  TuneSpawner(1000, 0);
  enemies.AddSpawnObject({300, 300}, 0);
  EnemySpawnObject& spawner = *enemies.SpawnObjects().front();
  const int full = spawner.HitPoint();
  EXPECT_EQ(full, static_cast<int>(tunables::EnemySpawnObject::HitPoint *
                                   enemies.Level().enemyHitpointMagni));
  spawner.HitByExplosion(5, 5, 40);
  EXPECT_EQ(spawner.HitPoint(), full - 40);
  std::string flashes;
  for (int frame = 0; frame < 21; ++frame) {
    enemies.Update(players);
    const auto sprites = Record([&] { spawner.Draw(*MainSprite, {}); });
    flashes += sprites.at(0).color == platform::kWhite ? '.' : 'R';
  }
  // The pattern fits a countdown from 20 that drops by one before each draw and shows red while
  // its third, rounded down, is even. 19 and 18 give 6, which is red; 17 to 15 give 5, which is
  // white; 2 and 1 give 0, red again; at 0 the flashing is over.
  EXPECT_EQ(flashes, "RR...RRR...RRR...RR..");
  EXPECT_NEAR(spawner.Position().x, 300, 0.01) << "a blast moves no spawner";
  spawner.HitByCharacterAttack(full);
  EXPECT_EQ(CountEffects<BulletHitEffect1>(), 1);
  // The burst appears in the update that removes the spawner, not in the hit itself.
  enemies.Update(players);
  EXPECT_TRUE(enemies.SpawnObjects().empty());
  ASSERT_EQ(CountEffects<EnemyDeathEffect1>(), 1);
  // The spark was added first, so the burst is the second effect.
  EXPECT_EQ(Record([&] { effects.begin()[1]->Draw(*MainSprite, {}); }).at(0).color & 0xFFFFFF,
            0xFFFFFFu)
      << "a white burst";
}

TEST_F(SpawnObjectTest, SpawnersGlowAdditivelyAtTheirDepthWithTheirAuraTwiceTheirSize) {
  enemies.AddSpawnObject({300, 300}, 0);
  const auto sprites = Record([&] { enemies.SpawnObjects().front()->Draw(*MainSprite, {}); });
  ASSERT_EQ(sprites.size(), 2u);
  for (const auto& sprite : sprites) {
    EXPECT_EQ(sprite.state.blend.source, platform::BlendFactor::SourceAlpha);
    EXPECT_EQ(sprite.state.blend.destination, platform::BlendFactor::One);
    EXPECT_NEAR(sprite.Depth(), 0.07, 1e-6);
    EXPECT_EQ(sprite.source, (platform::Rect{0, 0, 128, 128}));
  }
  // The aura's corner lies 128 pixels left of the centre, which makes the 128 pixel picture 256
  // wide.
  EXPECT_NEAR(sprites[1].Place(0, 0).x, 300 - 128, 0.01);
  for (int frame = 0; frame < 16; ++frame) enemies.SpawnObjects().front()->Update();
  EXPECT_EQ(
      Record([&] { enemies.SpawnObjects().front()->Draw(*MainSprite, {}); }).at(0).source.left, 128)
      << "the sixteenth frame starts the cycle of fifteen again";
}

TEST_F(EnemyGroupsTest, ADyingEnemyLeavesAnItemByTheChanceAndTheShares) {
  // Every seed gives two rolls; the rule must match them whatever they are.
  std::set<int> kinds;
  std::set<int> seenShares;
  for (const int chance : {0, 12, 98, 99}) {
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
      RandomUnit::Seed(seed);
      const int roll = static_cast<int>(RandomUnit::Next() * 100);
      const int share = static_cast<int>(RandomUnit::Next() * 100);
      // Seeding again makes ItemDrop draw the same two numbers in the same order: first whether
      // anything drops, then what.
      RandomUnit::Seed(seed);
      const std::size_t before = objects.size();
      ItemDrop(chance, objects, {100, 100}, 0);
      // A roll equal to the chance still drops, so a chance of 12 lets the rolls 0 to 12 through
      // and a chance of 0 still lets a roll of 0 through.
      if (roll > chance) {
        ASSERT_EQ(objects.size(), before) << chance << " " << roll;
        continue;
      }
      ASSERT_EQ(objects.size(), before + 1) << chance << " " << roll;
      const ObjectBase* item = std::prev(objects.end())->get();
      const int kind = dynamic_cast<const HPRecoverItem*>(item) ? 0
                       : dynamic_cast<const WeaponItem*>(item)  ? 1
                       : dynamic_cast<const HPUpItem*>(item)    ? 2
                                                                : -1;
      // The shares split at 60 and 80: 59 is a recovery item, 60 and 79 a weapon, 80 an HP up.
      EXPECT_EQ(kind, share < 60 ? 0 : share < 80 ? 1 : 2) << share;
      kinds.insert(kind);
      seenShares.insert(share);
    }
  }
  EXPECT_EQ(kinds.size(), 3u);
  // Makes sure the seeds really produced the shares on both sides of each split; otherwise a split
  // that was off by one could pass unnoticed.
  for (const int boundary : {59, 60, 79, 80})
    EXPECT_TRUE(seenShares.contains(boundary)) << boundary;
}

}  // namespace
}  // namespace ostrel_game
