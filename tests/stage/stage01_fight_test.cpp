#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/random.h"
#include "stage/scripts/game_mode_game_stage01.h"
#include "tests/stage/scripted_player.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;

/// Plays stage 1 as a plain player would: no enemy is removed by hand, every one is shot down.
/// It knows the whole map, as a player who has walked it finds his way round the river.
class Stage01FightTest : public ScriptedPlayerTest {
 protected:
  /// One frame of the bot: hurry any talk, otherwise face, fire at and keep its distance from
  /// the nearest enemy.
  void Decide(const GameModeGameStage01& stage) {
    ReleaseKeys();
    const bool talking = stage.ScriptState() == 0 || stage.IsWorldFrozen();
    Press(LogicalKey::Bom, talking);
    if (talking) return;
    const platform::Vec2 at = PlayerAt();
    MapSteps(at);
    std::optional<platform::Vec2> enemy;
    int enemySteps = 0;
    for (const platform::Vec2& position : LiveEnemies()) {
      const int steps = StepsTo(position);
      if (steps >= 0 && (!enemy || steps < enemySteps)) {
        enemy = position;
        enemySteps = steps;
      }
    }
    if (!enemy) return;
    TurnTowards(std::atan2(enemy->y - at.y, enemy->x - at.x));
    // Walks the way round when the enemy is far by the path, backs off when it is near.
    const float distance = std::hypot(enemy->x - at.x, enemy->y - at.y);
    if (enemySteps * kCell > kFar) {
      const platform::Vec2 way = Waypoint(*enemy);
      WalkAlong(std::atan2(way.y - at.y, way.x - at.x));
    } else if (distance < kNear) {
      WalkAlong(std::atan2(at.y - enemy->y, at.x - enemy->x));
    }
    FireOrReload();
  }

  static constexpr float kFar = 350;
  static constexpr float kNear = 150;
};

class Stage01FightBySeedTest : public Stage01FightTest,
                               public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(Stage01FightBySeedTest, APlayerWhoOnlyAimsFiresAndKeepsHisDistanceClearsItAtNormal) {
  RandomUnit::Seed(GetParam());
  GameModeGameStage01& stage = Begin<GameModeGameStage01>(false, true);
  const std::uint32_t full = Player(0).HitPoint();
  constexpr int kLimit = 20 * 60 * kFramesASecond;
  std::uint32_t hitPointsLeft = full;
  int frame = 0;
  for (; frame < kLimit && !Left() && !stage.IsGameOver(); ++frame) {
    Decide(stage);
    ApplyKeys();
    Frame();
    // The closing talk puts the players back on their feet, so only the fight counts.
    if (stage.ScriptState() >= 2 && stage.ScriptState() <= 4) hitPointsLeft = Player(0).HitPoint();
  }
  const int seconds = frame / kFramesASecond;
  std::printf(
      "stage 1 at Normal, seed %u: %s after %d s in script state %d, %u of %u hit points left\n",
      GetParam(), Left() ? "cleared" : "not cleared", seconds, stage.ScriptState(), hitPointsLeft,
      full);
  ASSERT_FALSE(stage.IsGameOver() && !Left()) << "the player fell in wave " << stage.ScriptState();
  ASSERT_TRUE(Left()) << "still in script state " << stage.ScriptState() << " with "
                      << stage.Enemies().CountLiveEnemies() << " enemies left";
  EXPECT_THAT(exits.built, ElementsAre("result"));
  ASSERT_TRUE(exits.result);
  EXPECT_EQ(exits.result->stage, 1);
}

// Each seed gives the waves other walks and aims; the run is the same for the same seed.
INSTANTIATE_TEST_SUITE_P(Seeds, Stage01FightBySeedTest, ::testing::Range(1u, 7u));

}  // namespace
}  // namespace ostrel_game
