#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/random.h"
#include "stage/hud/stage_view.h"
#include "stage/radar/radar.h"
#include "stage/scripts/game_mode_game_stage01.h"
#include "tests/stage/scripted_player.h"

namespace ostrel_game {
namespace {

using namespace test_support;

/// Plays stage 1 as someone who has never seen it: it knows only what the screen shows. It fires
/// at the nearest enemy in view, walks towards the nearest marker of the radar when none is,
/// finds its way only through the cells on screen, reloads when empty and dodges when hit.
class Stage01NewcomerTest : public ScriptedPlayerTest {
 protected:
  void Decide(const GameModeGameStage01& stage, const Radar& radar) {
    ReleaseKeys();
    // The prologue and the first talk say that holding the special attack hurries them.
    const bool talking = stage.ScriptState() == 0 || stage.IsWorldFrozen();
    Press(LogicalKey::Bom, talking);
    if (talking) return;
    const StageView view = ComputeStageView(Player(0), 0, false);
    const platform::Vec2 at = PlayerAt();
    const platform::Vec2 me = ToScreen(at, view.matrix);
    const auto shown = [&](const platform::Vec2& world) {
      const platform::Vec2 screen = ToScreen(world, view.matrix);
      return screen.x >= 0 && screen.y >= 0 && screen.x < 1280 && screen.y < 720;
    };
    MapSteps(at, [&](int column, int row) {
      return shown(
          {(static_cast<float>(column) + 0.5f) * kCell, (static_cast<float>(row) + 0.5f) * kCell});
    });

    std::optional<platform::Vec2> enemy;
    std::optional<platform::Vec2> goal;
    for (const platform::Vec2& position : LiveEnemies()) {
      if (shown(position) && (!enemy || Distance(position, at) < Distance(*enemy, at))) {
        enemy = position;
      }
    }
    if (enemy) {
      TurnTowards(std::atan2(enemy->y - at.y, enemy->x - at.x));
      // Water or a hedge between stops its shots: it walks round by what it sees.
      const float distance = Distance(*enemy, at);
      const int steps = StepsTo(*enemy);
      if (steps < 0 || static_cast<float>(steps) * kCell > kFar) {
        goal = enemy;
      } else if (distance < kNear) {
        WalkAlong(std::atan2(at.y - enemy->y, at.x - enemy->x));
      }
      FireOrReload();
    } else if (const auto marker = ChooseMarker(radar, view, me, at)) {
      goal = marker;
      TurnTowards(std::atan2(marker->y - at.y, marker->x - at.x));
    }
    if (goal) {
      const auto [cell, steps] = NearestReached(*goal);
      if (steps > 0) {
        const platform::Vec2 way = Waypoint(cell);
        WalkAlong(std::atan2(way.y - at.y, way.x - at.x));
      }
    }
    // A hit makes it jump aside, one way or the other.
    const std::uint32_t hitPoint = Player(0).HitPoint();
    if (hitPoint < lastHitPoint_ && !dodged_) {
      WalkAlong(Facing() + (dodgeRight_ ? kQuarter : -kQuarter));
      Press(LogicalKey::Dogi, true);
      dodgeRight_ = !dodgeRight_;
      dodged_ = true;
    } else {
      dodged_ = false;
    }
    lastHitPoint_ = hitPoint;
  }

  /// Where the screen points it: the world point under the marker nearest to the player on
  /// screen, keeping to the one it followed while that one is still shown.
  std::optional<platform::Vec2> ChooseMarker(const Radar& radar, const StageView& view,
                                             const platform::Vec2& me, const platform::Vec2& at) {
    std::optional<platform::Vec2> nearest;
    std::optional<platform::Vec2> followed;
    float nearestOnScreen = 0;
    for (const platform::Vec2& position : LiveEnemies()) {
      const auto marker = radar.MarkerPosition(me, ToScreen(position, view.matrix));
      if (!marker) continue;
      // Back from the screen into the world: up is the way the player faces.
      const float onScreen = std::hypot(marker->x - me.x, marker->y - me.y);
      const float angle = std::atan2(marker->y - me.y, marker->x - me.x) + Facing() + kQuarter;
      const platform::Vec2 world{at.x + onScreen / kViewScale * std::cos(angle),
                                 at.y + onScreen / kViewScale * std::sin(angle)};
      if (!nearest || onScreen < nearestOnScreen) {
        nearest = world;
        nearestOnScreen = onScreen;
      }
      if (followed_ && Distance(world, *followed_) < kSameMarker &&
          (!followed || Distance(world, *followed_) < Distance(*followed, *followed_))) {
        followed = world;
      }
    }
    followed_ = followed ? followed : nearest;
    return followed_;
  }

  void Forget() {
    followed_.reset();
    lastHitPoint_ = 0;
    dodged_ = false;
  }

  static float Distance(const platform::Vec2& a, const platform::Vec2& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
  }

  static constexpr float kFar = 350;
  static constexpr float kNear = 150;
  /// How far the point under a marker may move in a frame and still be the same one.
  static constexpr float kSameMarker = 200;

 private:
  std::optional<platform::Vec2> followed_;
  std::uint32_t lastHitPoint_ = 0;
  bool dodgeRight_ = false;
  bool dodged_ = false;
};

TEST_F(Stage01NewcomerTest, SomeoneWhoKnowsOnlyTheScreenClearsItAtNormalInSixMinutes) {
  constexpr int kSeeds = 8;
  constexpr int kLimit = 6 * 60 * kFramesASecond;
  int cleared = 0;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    // Each seed gives the waves other walks and aims, and a fresh start.
    RandomUnit::Seed(seed);
    ReleaseKeys();
    ApplyKeys();
    Forget();
    GameModeGameStage01& stage = Begin<GameModeGameStage01>(false, true);
    const Radar radar(false, stage.Enemies(), stage.GetPlayers());
    int frame = 0;
    std::array<int, 6> reached{};
    for (; frame < kLimit && !Left() && !stage.IsGameOver(); ++frame) {
      Decide(stage, radar);
      ApplyKeys();
      Frame();
      if (!Left() && reached[stage.ScriptState()] == 0) reached[stage.ScriptState()] = frame;
    }
    const bool left = Left();
    std::printf(
        "stage 1 at Normal for a newcomer, seed %u: %s after %d s in script state %d (the waves "
        "began at %d, %d and %d s), %u hit points left\n",
        seed, left ? "cleared" : "not cleared", frame / kFramesASecond,
        left ? 5 : stage.ScriptState(), reached[2] / kFramesASecond, reached[3] / kFramesASecond,
        reached[4] / kFramesASecond, Player(0).HitPoint());
    if (!left) {
      std::printf("  the player in cell %d, %d; enemies in", CellOf(PlayerAt().x),
                  CellOf(PlayerAt().y));
      for (const platform::Vec2& enemy : LiveEnemies()) {
        std::printf(" %d, %d;", CellOf(enemy.x), CellOf(enemy.y));
      }
      std::printf("\n");
    }
    if (left) {
      ++cleared;
      EXPECT_EQ(exits.built.back(), "result");
    }
  }
  // Most newcomers, not only the lucky ones.
  EXPECT_GE(cleared, kSeeds - 1) << "of " << kSeeds << " seeds";
}

}  // namespace
}  // namespace ostrel_game
