#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "actors/enemies/enemy_manager.h"
#include "actors/weapons/weapon_base.h"
#include "engine/parameter_file.h"
#include "engine/tunable.h"
#include "stage/field/field_map.h"
#include "stage/field/walls.h"
#include "tests/stage/script_fixture.h"

namespace test_support {

/// A real stage played by a script in player 1's place, through the keys alone, with the
/// enemies walking, aiming and hurting by the game's own tuning.
class ScriptedPlayerTest : public ScriptTest {
 protected:
  ScriptedPlayerTest() { ostrel_game::BindTunables(ostrel_game::ParameterFile::Instance()); }
  ~ScriptedPlayerTest() override { ostrel_game::BindTunables(ostrel_game::ParameterFile("")); }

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

  platform::Vec2 PlayerAt() const {
    const platform::Matrix& body = Player(0).BodyMatrix();
    return {body.m[3][0], body.m[3][1]};
  }
  /// The way the player faces; the body's picture is turned a quarter further.
  float Facing() const {
    const platform::Matrix& body = Player(0).BodyMatrix();
    return std::atan2(body.m[0][1], body.m[0][0]) - kQuarter;
  }

  /// Steps from the cell at `from` to every cell a player can walk to, the walls of the moment in
  /// the way, through the cells that `mayEnter` (column, row) allows: all of them without it.
  void MapSteps(const platform::Vec2& from,
                const std::function<bool(int, int)>& mayEnter = nullptr) {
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
        if (blocked[next] || steps_[next] >= 0 || (mayEnter && !mayEnter(nc, nr))) continue;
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
  /// The centre of the cell reached by the steps that is nearest to `to`, and its steps.
  std::pair<platform::Vec2, int> NearestReached(const platform::Vec2& to) const {
    std::pair<platform::Vec2, int> best{{}, -1};
    float bestDistance = 0;
    for (int r = 0; r < rows_; ++r) {
      for (int c = 0; c < columns_; ++c) {
        const int steps = steps_[Index(c, r)];
        if (steps < 0) continue;
        const platform::Vec2 centre{(static_cast<float>(c) + 0.5f) * kCell,
                                    (static_cast<float>(r) + 0.5f) * kCell};
        const float distance = std::hypot(centre.x - to.x, centre.y - to.y);
        if (best.second < 0 || distance < bestDistance) {
          best = {centre, steps};
          bestDistance = distance;
        }
      }
    }
    return best;
  }
  /// The centre of the first cell on the way to `to`.
  platform::Vec2 Waypoint(const platform::Vec2& to) const {
    std::size_t cell = Index(CellOf(to.x), CellOf(to.y));
    if (steps_[cell] <= 0) return to;
    while (steps_[cell] > 1) cell = static_cast<std::size_t>(parent_[cell]);
    const auto centre = [](std::size_t index) {
      return (static_cast<float>(index) + 0.5f) * kCell;
    };
    return {centre(cell % static_cast<std::size_t>(columns_)),
            centre(cell / static_cast<std::size_t>(columns_))};
  }

  /// The bot's keys for the coming frame; those let go are applied first, as two share an axis.
  void ReleaseKeys() { pressed_ = {}; }
  void Press(ostrel_game::LogicalKey key, bool down) { pressed_[static_cast<int>(key)] = down; }
  void ApplyKeys() {
    for (int pass = 0; pass < 2; ++pass) {
      for (int key = 0; key < ostrel_game::kLogicalKeyCount; ++key) {
        if (pressed_[key] == (pass == 1))
          Hold(static_cast<ostrel_game::LogicalKey>(key), 0, pressed_[key]);
      }
    }
  }
  /// Turns the view towards `angle` (radians in the world).
  void TurnTowards(float angle) {
    const float turn = std::remainder(angle - Facing(), 2 * std::numbers::pi_v<float>);
    Press(ostrel_game::LogicalKey::ViewRight, turn > kAimed);
    Press(ostrel_game::LogicalKey::ViewLeft, turn < -kAimed);
  }
  /// Walks along `angle` (radians in the world) whichever way the player faces.
  void WalkAlong(float angle) {
    // Up is the way the player faces and right a quarter turn clockwise from it.
    const float x = std::cos(angle - Facing() - kQuarter);
    const float y = std::sin(angle - Facing() - kQuarter);
    Press(ostrel_game::LogicalKey::ButtonRight, x > kPush);
    Press(ostrel_game::LogicalKey::ButtonLeft, x < -kPush);
    Press(ostrel_game::LogicalKey::ButtonDown, y > kPush);
    Press(ostrel_game::LogicalKey::ButtonUp, y < -kPush);
  }
  /// Fires while the magazine holds anything, and taps reload once it is empty.
  void FireOrReload() {
    const auto& weapon = Player(0).Weapon();
    const bool empty =
        weapon && weapon->Ammo() == 0 && weapon->State() != ostrel_game::WeaponState::Reloading;
    Press(ostrel_game::LogicalKey::Reload, empty && !pressedReload_);
    pressedReload_ = empty && !pressedReload_;
    Press(ostrel_game::LogicalKey::Shot, !empty);
  }

  static constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  static constexpr float kAimed = 0.05f;
  static constexpr float kPush = 0.38f;
  static constexpr float kCell = 64;
  static constexpr int kFramesASecond = 30;

 private:
  std::array<bool, ostrel_game::kLogicalKeyCount> pressed_{};
  std::vector<int> steps_;
  std::vector<int> parent_;
  int rows_ = 0;
  int columns_ = 0;
  bool pressedReload_ = false;
};

}  // namespace test_support
