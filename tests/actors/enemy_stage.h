#pragma once

#include <memory>

#include "actors/characters/create_character.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/create_enemy.h"
#include "actors/enemies/enemy_manager.h"
#include "engine/input/devices.h"
#include "engine/random.h"
#include "tests/actors/stage_actors.h"

namespace test_support {

/// A stage's actors with its enemies and enemy bullets, ticked in the stage's order.
class EnemyStage : public StageActors {
 public:
  EnemyStage() {
    ostrel_game::RandomUnit::Seed(1);
    EXPECT_EQ(enemyBullets.LoadResources(), S_OK);
    EXPECT_EQ(enemies.LoadResources(), S_OK);
  }
  ~EnemyStage() { players.clear(); }

  /// A Kappa standing at (x, y), facing up.
  ostrel_game::CharacterBase& AddPlayer(float x, float y) {
    players.push_back(ostrel_game::CreateCharacter({}, static_cast<int>(players.size()), Lent()));
    ostrel_game::CharacterBase& player = *players.back();
    EXPECT_EQ(player.Initialize(), S_OK);
    player.SetPosition(x, y);
    return player;
  }

  /// An enemy outside any group, as a stage script holds its boss, at `level`.
  template <class Enemy>
  std::shared_ptr<Enemy> Make(ostrel_game::EnemyType type, platform::Vec2 at) {
    return std::dynamic_pointer_cast<Enemy>(
        ostrel_game::CreateEnemy(type, level, *world, enemyBullets, effects, objects, at));
  }

  /// One world tick in the stage's order; `held` is updated after the enemy manager, as a script
  /// updates its boss.
  void Tick(int ticks = 1, ostrel_game::EnemyBase* held = nullptr) {
    for (int i = 0; i < ticks; ++i) {
      ostrel_game::UpdateInputDevices();
      world->Step();
      bullets.Update();
      enemyBullets.Update();
      enemies.Update(players);
      if (held) held->Update(players);
      for (const auto& player : players) player->Update();
      objects.Update();
      effects.Update();
    }
  }

  /// Plays of the sound so far; nothing in a test lets a sound end.
  static int Plays(const char* path) {
    ostrel_game::SoundHandle sound;
    EXPECT_EQ(sound.Load(path), S_OK);
    return PlayingVoices(sound);
  }

  /// What `Make` makes its enemies at; the manager's are Normal.
  ostrel_game::DifficultyLevel level;
  ostrel_game::EnemyBulletManager enemyBullets{*world, effects};
  ostrel_game::EnemyManager enemies{{}, *world, enemyBullets, effects, objects};
};

}  // namespace test_support
