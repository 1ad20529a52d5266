#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <set>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/characters/create_character.h"
#include "actors/characters/shared_max_hit_point.h"
#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/bullets/enemy_bullets.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/enemies/pooled.h"
#include "actors/items/object_manager.h"
#include "engine/input/devices.h"
#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "engine/random.h"
#include "engine/tunable.h"
#include "stage/field/field_map.h"
#include "stage/physics/box2d_manager.h"
#include "tests/support/headless_game.h"

// A heavy moment of stage 1: its field with all its walls, two players, a hundred enemies, a
// thousand bullets of both sides and three hundred effects, ticked in the stage's order. Whatever
// dies is replaced between ticks, so the load holds. The physics step of that same stage is the
// yardstick.
namespace {

using namespace ostrel_game;

constexpr int kEnemies = 100;
constexpr int kPlayerBullets = 500;
constexpr int kEnemyBullets = 500;
constexpr int kEffects = 300;
constexpr const char* kBaseMap = "data/stage/stage01_ev01.me4";

class Stage {
 public:
  Stage() {
    SharedMaxHitPoint = 1000;
    RandomUnit::Seed(5);
    machine.system.input.pads.assign(2, platform::PadSnapshot{});
    InitInputDevices(machine.system.input);
    varnellibrary::LoadedFile file;
    if (Succeeded(varnellibrary::LoadFileFromPacks(ParameterFile::kPath, file))) {
      BindTunables(ParameterFile(file.Bytes()));
    }
    bullets.LoadResources();
    enemyBullets.LoadResources();
    objects.LoadResources();
    enemies.LoadResources();
    for (int player = 0; player < 2; ++player) {
      players.push_back(CreateCharacter({}, player, world.get(), &effects, &bullets, &objects));
      players.back()->Initialize();
    }
    field.Load(kBaseMap);
    for (const auto& wall : field.Walls())
      walls_.insert(CellOf(wall->GetBody()->GetPositionPixels()));
    TopUp();
  }
  ~Stage() {
    players.clear();
    ReleaseInputDevices();
  }

  /// One world tick in the stage's order.
  void Tick() {
    world->Step();
    TickAfterStep();
  }
  void TickAfterStep() {
    field.UpdateProvisionalWalls();
    bullets.Update();
    enemyBullets.Update();
    enemies.Update(players);
    for (const auto& player : players) player->Update();
    objects.Update();
    effects.Update();
  }
  /// Replaces whatever died.
  void TopUp() {
    while (enemies.CountLiveEnemies() < kEnemies) {
      enemies.AddGroup(Around(), EnemyType::GeneralEnemy, 2);
    }
    while (bullets.size() < kPlayerBullets) {
      bullets.Add(NormalBullet::CreateShared(BulletSpec{10, 1100, 30}, platform::kWhite,
                                             std::weak_ptr<box2d::Body>()),
                  Muzzle(false), angle_(random_));
    }
    while (enemyBullets.size() < kEnemyBullets) {
      enemyBullets.Add(CreatePooled<EnemyNormalBullet>(10, 320.0f, 80), Muzzle(true),
                       angle_(random_));
    }
    while (effects.size() < kEffects) {
      const platform::Vec2 at = Around();
      effects.Add(BulletHitEffect1::CreateShared(at.x, at.y, platform::ColorF{1, 1, 1, 1}));
    }
  }

  std::shared_ptr<box2d::Box2DManager> world = std::make_shared<box2d::Box2DManager>();

 private:
  static std::pair<int, int> CellOf(const platform::Vec2& at) {
    return {static_cast<int>(std::floor(at.x / 64)), static_cast<int>(std::floor(at.y / 64))};
  }
  /// Somewhere on open ground around the players, as far as a cell from any wall.
  platform::Vec2 Around() {
    const platform::Vec2 centre = players[0]->GetBody()->GetPositionPixels();
    for (;;) {
      const platform::Vec2 at{centre.x + place_(random_), centre.y + place_(random_)};
      const auto [column, row] = CellOf(at);
      bool open = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) open = open && !walls_.contains({column + dx, row + dy});
      }
      if (open) return at;
    }
  }
  /// Where a shot leaves: a player or an enemy.
  platform::Vec2 Muzzle(bool enemy) {
    if (!enemy) return players[index_(random_) % players.size()]->GetBody()->GetPositionPixels();
    const auto& groups = enemies.Groups();
    auto group = groups.begin();
    std::advance(group, static_cast<long>(index_(random_) % groups.size()));
    const auto& leader = (*group)->GetLeader();
    return leader ? leader->Position() : Around();
  }
  test_support::HeadlessGame machine;
  EffectList effects;
  CharacterBulletManager bullets{*world, effects};
  EnemyBulletManager enemyBullets{*world, effects};
  ObjectManager objects{world.get(), &effects, &bullets};
  EnemyManager enemies{*world, enemyBullets, effects, objects};
  std::vector<std::shared_ptr<CharacterBase>> players;
  FieldMap field{world.get(), &players, &enemies, &objects, &effects};
  std::mt19937 random_{11};
  std::uniform_real_distribution<float> place_{-900, 900};
  std::uniform_real_distribution<float> angle_{0, 6.2831853f};
  std::uniform_int_distribution<std::size_t> index_{0, 1000};
  std::set<std::pair<int, int>> walls_;
};

void WorldTick(benchmark::State& state) {
  Stage stage;
  for (int warmUp = 0; warmUp < 60; ++warmUp) {
    stage.Tick();
    stage.TopUp();
  }
  for (auto _ : state) {
    stage.Tick();
    // What the weapons and the enemies fire, and what is beaten, comes back outside the tick.
    state.PauseTiming();
    stage.TopUp();
    state.ResumeTiming();
  }
}
BENCHMARK(WorldTick)->Unit(benchmark::kMillisecond);

void BareBox2DStep(benchmark::State& state) {
  // The same stage, ticked alike; only its physics step is timed.
  Stage stage;
  for (int warmUp = 0; warmUp < 60; ++warmUp) {
    stage.Tick();
    stage.TopUp();
  }
  for (auto _ : state) {
    stage.world->Step();
    state.PauseTiming();
    stage.TickAfterStep();
    stage.TopUp();
    state.ResumeTiming();
  }
  state.counters["bodies"] = stage.world->World().GetBodyCount();
}
BENCHMARK(BareBox2DStep)->Unit(benchmark::kMillisecond);

}  // namespace
