#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "actors/enemies/enemy_manager.h"
#include "actors/weapons/weapon_base.h"
#include "engine/parameter_file.h"
#include "engine/random.h"
#include "engine/tunable.h"
#include "stage/field/field_map.h"
#include "stage/field/walls.h"
#include "stage/scripts/game_mode_game_stage01.h"
#include "tests/stage/script_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;

/// Plays stage 1 as a plain player would: no enemy is removed by hand, every one is shot down.
class Stage01FightTest : public ScriptTest {
 protected:
  // The enemies walk, aim and hurt by the game's own tuning.
  Stage01FightTest() { BindTunables(ParameterFile::Instance()); }
  ~Stage01FightTest() override { BindTunables(ParameterFile("")); }

  /// Every live enemy and spawner.
  std::vector<platform::Vec2> LiveEnemies() const {
    std::vector<platform::Vec2> found;
    for (const auto& group : Stage().Enemies().Groups()) {
      if (const auto& leader = group->GetLeader(); leader && leader->HitPoint() > 0) {
        found.push_back(leader->Position());
      }
      for (const auto& member : group->Members()) {
        if (member->HitPoint() > 0) found.push_back(member->Position());
      }
    }
    for (const auto& spawner : Stage().Enemies().SpawnObjects()) {
      if (spawner->HitPoint() > 0) found.push_back(spawner->Position());
    }
    return found;
  }

  static int CellOf(float pixels) { return static_cast<int>(std::floor(pixels / kCell)); }

  /// Steps from the cell at `from` to every cell a player can walk to, the walls of the moment
  /// in the way, as a player who knows the map finds his way round the river.
  void MapSteps(const platform::Vec2& from) {
    const auto& rows = Stage().Field().Rows();
    rows_ = static_cast<int>(rows.size());
    columns_ = 0;
    for (const auto& row : rows) columns_ = std::max(columns_, static_cast<int>(row.size()));
    std::vector<bool> blocked(static_cast<std::size_t>(rows_ * columns_), false);
    const auto block = [&](float x, float y) {
      const int c = CellOf(x), r = CellOf(y);
      if (c >= 0 && c < columns_ && r >= 0 && r < rows_) blocked[Index(c, r)] = true;
    };
    for (const auto& wall : Stage().Field().Walls()) block(wall->X(), wall->Y());
    for (const auto& wall : Stage().Field().ProvisionalWalls()) block(wall->X(), wall->Y());
    steps_.assign(blocked.size(), -1);
    parent_.assign(blocked.size(), -1);
    std::deque<int> open;
    const int c0 = std::clamp(CellOf(from.x), 0, columns_ - 1);
    const int r0 = std::clamp(CellOf(from.y), 0, rows_ - 1);
    steps_[Index(c0, r0)] = 0;
    open.push_back(static_cast<int>(Index(c0, r0)));
    while (!open.empty()) {
      const int at = open.front();
      open.pop_front();
      const int c = at % columns_, r = at / columns_;
      for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nc = c + dc, nr = r + dr;
        if (nc < 0 || nc >= columns_ || nr < 0 || nr >= rows_) continue;
        const std::size_t next = Index(nc, nr);
        if (blocked[next] || steps_[next] >= 0) continue;
        steps_[next] = steps_[static_cast<std::size_t>(at)] + 1;
        parent_[next] = at;
        open.push_back(static_cast<int>(next));
      }
    }
  }
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row * columns_ + column);
  }
  int StepsTo(const platform::Vec2& to) const {
    const int c = CellOf(to.x), r = CellOf(to.y);
    if (c < 0 || c >= columns_ || r < 0 || r >= rows_) return -1;
    return steps_[Index(c, r)];
  }
  /// The centre of the first cell on the way to `to`.
  platform::Vec2 Waypoint(const platform::Vec2& to) const {
    std::size_t cell = Index(CellOf(to.x), CellOf(to.y));
    if (steps_[cell] == 0) return to;
    while (steps_[cell] > 1) cell = static_cast<std::size_t>(parent_[cell]);
    const auto centre = [](std::size_t index) {
      return (static_cast<float>(index) + 0.5f) * kCell;
    };
    return {centre(cell % static_cast<std::size_t>(columns_)),
            centre(cell / static_cast<std::size_t>(columns_))};
  }

  /// The bot's keys for the coming frame; those let go are applied first, as two share an axis.
  void Press(LogicalKey key, bool down) { pressed_[static_cast<int>(key)] = down; }
  void ApplyKeys() {
    for (int pass = 0; pass < 2; ++pass) {
      for (int key = 0; key < kLogicalKeyCount; ++key) {
        if (pressed_[key] == (pass == 1)) Hold(static_cast<LogicalKey>(key), 0, pressed_[key]);
      }
    }
  }

  /// One frame of the bot: hurry any talk, otherwise face, fire at and keep its distance from
  /// the nearest enemy.
  void Decide(const GameModeGameStage01& stage) {
    pressed_ = {};
    const bool talking = stage.ScriptState() == 0 || stage.IsWorldFrozen();
    Press(LogicalKey::Bom, talking);
    if (talking) return;
    const CharacterBase& player = Player(0);
    const platform::Vec2 at{player.BodyMatrix().m[3][0], player.BodyMatrix().m[3][1]};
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
    // The body's picture is turned a quarter further than the way it faces.
    const platform::Matrix& body = player.BodyMatrix();
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    const float facing = std::atan2(body.m[0][1], body.m[0][0]) - kQuarter;
    float turn = std::atan2(enemy->y - at.y, enemy->x - at.x) - facing;
    turn = std::remainder(turn, 2 * std::numbers::pi_v<float>);
    Press(LogicalKey::ViewRight, turn > kAimed);
    Press(LogicalKey::ViewLeft, turn < -kAimed);
    // Walks the way round when the enemy is far by the path, backs off when it is near.
    const float distance = std::hypot(enemy->x - at.x, enemy->y - at.y);
    std::optional<float> move;
    if (enemySteps * kCell > kFar) {
      const platform::Vec2 way = Waypoint(*enemy);
      move = std::atan2(way.y - at.y, way.x - at.x);
    } else if (distance < kNear) {
      move = std::atan2(at.y - enemy->y, at.x - enemy->x);
    }
    if (move) {
      // Up is the way the player faces and right a quarter turn clockwise from it.
      const float x = std::cos(*move - facing - kQuarter);
      const float y = std::sin(*move - facing - kQuarter);
      Press(LogicalKey::ButtonRight, x > kPush);
      Press(LogicalKey::ButtonLeft, x < -kPush);
      Press(LogicalKey::ButtonDown, y > kPush);
      Press(LogicalKey::ButtonUp, y < -kPush);
    }
    const auto& weapon = player.Weapon();
    const bool empty = weapon && weapon->Ammo() == 0 && weapon->State() != WeaponState::Reloading;
    Press(LogicalKey::Reload, empty && !pressedReload_);
    pressedReload_ = empty && !pressedReload_;
    Press(LogicalKey::Shot, !empty);
  }

  static constexpr float kAimed = 0.05f;
  static constexpr float kPush = 0.38f;
  static constexpr float kCell = 64;
  static constexpr float kFar = 350;
  static constexpr float kNear = 150;
  static constexpr int kFramesASecond = 30;

 private:
  std::array<bool, kLogicalKeyCount> pressed_{};
  std::vector<int> steps_;
  std::vector<int> parent_;
  int rows_ = 0;
  int columns_ = 0;
  bool pressedReload_ = false;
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
