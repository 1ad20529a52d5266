// The two boss stages seen from their arenas: which enemies stand there, after a retry too, who
// may lock on to the boss, the snow spirit's summons and the conversation after the fight.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/enemies/boss_tunables.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/enemies/snow_slave_enemy.h"
#include "engine/parameter_file.h"
#include "engine/random.h"
#include "engine/tunable.h"
#include "stage/scripts/game_mode_game_stage03.h"
#include "stage/scripts/game_mode_game_stage06.h"
#include "tests/stage/script_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;

/// Where the field's enemies stand: every leader, member and spawner.
std::vector<platform::Vec2> EnemyPlaces(const EnemyManager& enemies) {
  std::vector<platform::Vec2> places;
  for (const auto& group : enemies.Groups()) {
    if (group->GetLeader()) places.push_back(group->GetLeader()->Position());
    for (const auto& member : group->Members()) places.push_back(member->Position());
  }
  for (const auto& spawner : enemies.SpawnObjects()) places.push_back(spawner->Position());
  std::ranges::sort(places, [](const auto& a, const auto& b) {
    return std::pair(a.x, a.y) < std::pair(b.x, b.y);
  });
  return places;
}

template <class BossStage>
class BossFightTest : public ScriptTest {
 protected:
  // The enemies' timing and the spirit's summons are tuned.
  BossFightTest() { BindTunables(ParameterFile::Instance()); }
  ~BossFightTest() override { BindTunables(ParameterFile("")); }

  /// Through the first conversation and every wave, clearing each, until the boss has entered
  /// behind the black; the arena's own enemies are as its map placed them.
  BossStage& ToTheArena(bool twoPlayers) {
    BossStage& stage = Begin<BossStage>(twoPlayers);
    ReadThrough(stage.BeginConversation());
    EXPECT_GT(stage.Enemies().CountLiveEnemies(), 0u) << "the first wave waits";
    for (int i = 0; i < 900 && !stage.Boss(); ++i) {
      ClearField();
      Frame();
    }
    EXPECT_TRUE(stage.Boss());
    return stage;
  }
  /// Through the fade and the conversation before the boss, into the fight.
  void ToTheFight(BossStage& stage) {
    for (int i = 0; i < 200 && !stage.HasReachedBossCheckpoint(); ++i) Frame();
    ASSERT_TRUE(stage.HasReachedBossCheckpoint());
    ReadThrough(stage.BeforeBossConversation());
    ASSERT_FALSE(stage.IsWorldFrozen());
  }
  static void Beat(EnemyBase& boss) {
    for (int i = 0; i < 4 && boss.HitPoint() > 0; ++i) {
      boss.HitByCharacterAttack(boss.Shield() > 0 ? boss.Shield() : boss.HitPoint());
    }
    ASSERT_LE(boss.HitPoint(), 0);
  }
};

using BossStages = ::testing::Types<GameModeGameStage03, GameModeGameStage06>;
TYPED_TEST_SUITE(BossFightTest, BossStages);

TYPED_TEST(BossFightTest, ARetryFromTheFightLeavesOnlyTheArenasOwnEnemiesInIt) {
  for (const bool throughGameOver : {false, true}) {
    SCOPED_TRACE(throughGameOver);
    TypeParam& stage = this->ToTheArena(false);
    const std::vector<platform::Vec2> arena = EnemyPlaces(stage.Enemies());
    this->ToTheFight(stage);
    this->Frames(5);
    if (throughGameOver) this->GameOver();
    this->Retry();
    ASSERT_TRUE(stage.Boss());
    const std::vector<platform::Vec2> again = EnemyPlaces(stage.Enemies());
    ASSERT_EQ(again.size(), arena.size()) << "no enemy of an earlier wave";
    for (std::size_t i = 0; i < arena.size(); ++i) {
      EXPECT_NEAR(again[i].x, arena[i].x, 20) << i;
      EXPECT_NEAR(again[i].y, arena[i].y, 20) << i;
    }
  }
}

TYPED_TEST(BossFightTest, BothPlayersMayLockOnToTheBossWhileItLives) {
  TypeParam& stage = this->ToTheArena(true);
  this->ToTheFight(stage);
  // Nothing else offers itself.
  this->ClearField();
  this->Frame();
  for (int player = 0; player < 2; ++player) {
    EXPECT_EQ(this->Player(player).LockOnTarget().lock(), stage.Boss()) << player;
  }
  this->Beat(*stage.Boss());
  this->Frame();
  for (int player = 0; player < 2; ++player) {
    EXPECT_FALSE(this->Player(player).LockOnTarget().lock()) << player;
  }
}

TYPED_TEST(BossFightTest, TheConversationAfterTheFightIsDrawnUntilItIsReadThrough) {
  TypeParam& stage = this->ToTheArena(false);
  this->ToTheFight(stage);
  this->Beat(*stage.Boss());
  this->Frames(20);
  ASSERT_FALSE(stage.AfterBossConversation().IsFinished());
  const auto frame = this->Of(this->Drawn(), "data/texture/window.png");
  ASSERT_EQ(frame.size(), 1u) << "the conversation's window, once";
  EXPECT_GT(frame.front().color >> 24, 0u) << "opening";
  this->ReadThrough(stage.AfterBossConversation());
}

/// A seed after which the first draw of `RandomUnit::Next` picks `choice` of `count`.
std::uint32_t SeedPicking(int choice, int count) {
  for (std::uint32_t seed = 0;; ++seed) {
    RandomUnit::Seed(seed);
    if (static_cast<int>(RandomUnit::Next() * count) == choice) return seed;
  }
}

class SnowSpiritFightTest : public BossFightTest<GameModeGameStage06>,
                            public ::testing::WithParamInterface<bool> {};

TEST_P(SnowSpiritFightTest, HerSummonsJoinTheFieldsEnemies) {
  namespace Tune = tunables::EnemySirayukiSougi;
  auto& stage = ToTheArena(false);
  ToTheFight(stage);
  if (GetParam()) {
    Retry();
    ReadThrough(stage.BeforeBossConversation());
  }
  ClearField();
  SiraYukiEnemy& spirit = *stage.Boss();
  // Only once her barrier has been raised again may she summon.
  spirit.HitByCharacterAttack(spirit.Shield());
  for (int i = 0; i < 3000 && spirit.Mode() != SiraYukiEnemyMode::Summon; ++i) {
    if (spirit.Mode() == SiraYukiEnemyMode::Idle && spirit.BarrierRestores() > 0) {
      RandomUnit::Seed(SeedPicking(3, 4));
    }
    spirit.Update(stage.GetPlayers());
  }
  ASSERT_EQ(spirit.Mode(), SiraYukiEnemyMode::Summon);
  ASSERT_EQ(stage.Enemies().CountLiveEnemies(), 0u);
  for (int i = 0; i < 100 && spirit.Mode() == SiraYukiEnemyMode::Summon; ++i) {
    spirit.Update(stage.GetPlayers());
  }
  EXPECT_EQ(stage.Enemies().CountLiveEnemies(),
            static_cast<std::uint32_t>(Tune::SammonFriend.Get()));
  ASSERT_EQ(stage.Enemies().Groups().size(), 1u);
  EXPECT_TRUE(
      dynamic_cast<const SnowSlaveEnemy*>(stage.Enemies().Groups().front()->GetLeader().get()));
  // They go on as the field's enemies.
  Frame();
  EXPECT_EQ(stage.Enemies().CountLiveEnemies(),
            static_cast<std::uint32_t>(Tune::SammonFriend.Get()));
}

INSTANTIATE_TEST_SUITE_P(Spirit, SnowSpiritFightTest, ::testing::Bool(), [](const auto& test) {
  return std::string(test.param ? "AfterARetry" : "AtHerEntrance");
});

}  // namespace
}  // namespace ostrel_game
