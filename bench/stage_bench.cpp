#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/characters/character_base.h"
#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/bullets/enemy_bullets.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/enemies/pooled.h"
#include "actors/items/object_manager.h"
#include "app/globals.h"
#include "bench/budget.h"
#include "bench/drawing_screen.h"
#include "engine/input/devices.h"
#include "engine/random.h"
#include "engine/sound_manager.h"
#include "platform/gl/draw_list.h"
#include "platform/testing/fake_system.h"
#include "stage/field/field_map.h"
#include "stage/game_mode_game_base.h"
#include "stage/physics/box2d_manager.h"
#include "tests/support/headless_game.h"

// A heavy moment of stage 1 in split screen: its field with all its walls, two players, a hundred
// enemies, a thousand bullets of both sides and three hundred effects. Whatever dies is replaced
// between ticks, so the load holds. `WorldTick` times the stage's world tick, `BareBox2DStep` only
// the physics step of that same stage, and `DrawStageFrame` the drawing of both views.
namespace {

using namespace ostrel_game;

constexpr int kEnemies = 100;
constexpr int kPlayerBullets = 500;
constexpr int kEnemyBullets = 500;
constexpr int kEffects = 300;

/// The stage mode with a script that does nothing, so that the field stays as it is.
class BenchStage final : public GameModeGameBase {
 public:
  explicit BenchStage(platform::GraphicsDevice& device)
      : GameModeGameBase(
            device,
            {.baseMap = "data/stage/stage01_ev01.me4", .twoPlayers = true, .maxHitPoint = 1000}) {}

 protected:
  int UpdateStageScript() override { return 0; }
};

/// Fills a stage up to the load and keeps it there.
class Load {
 public:
  explicit Load(BenchStage& stage) : stage_(stage) {}

  void TopUp() {
    // The walls come with the stage's `Init`, which runs after this is made.
    if (walls_.empty()) {
      for (const auto& wall : stage_.Field().Walls()) {
        walls_.insert(CellOf(wall->GetBody()->GetPositionPixels()));
      }
    }
    while (stage_.Enemies().CountLiveEnemies() < kEnemies) {
      stage_.Enemies().AddGroup(Around(), EnemyType::GeneralEnemy, 2);
    }
    while (stage_.CharacterBullets().size() < kPlayerBullets) {
      stage_.CharacterBullets().Add(
          NormalBullet::CreateShared(BulletParameters{10, 1100, 30}, platform::kWhite,
                                     std::weak_ptr<box2d::Body>()),
          Muzzle(false), angle_(random_));
    }
    while (stage_.EnemyBullets().size() < kEnemyBullets) {
      stage_.EnemyBullets().Add(CreatePooled<EnemyNormalBullet>(10, 320.0f, 80), Muzzle(true),
                                angle_(random_));
    }
    while (stage_.Effects().size() < kEffects) {
      const platform::Vec2 at = Around();
      stage_.Effects().Add(
          BulletHitEffect1::CreateShared(at.x, at.y, platform::ColorF{1, 1, 1, 1}));
    }
  }

 private:
  static std::pair<int, int> CellOf(const platform::Vec2& at) {
    return {static_cast<int>(std::floor(at.x / 64)), static_cast<int>(std::floor(at.y / 64))};
  }
  /// On open ground near the players, a cell from any wall.
  platform::Vec2 Around() {
    const platform::Vec2 centre = stage_.GetPlayers()[0]->GetBody()->GetPositionPixels();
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
    const auto& players = stage_.GetPlayers();
    if (!enemy) return players[pick_(random_) % players.size()]->GetBody()->GetPositionPixels();
    const auto& groups = stage_.Enemies().Groups();
    auto group = groups.begin();
    std::advance(group, static_cast<long>(pick_(random_) % groups.size()));
    const auto& leader = (*group)->GetLeader();
    return leader ? leader->Position() : Around();
  }

  BenchStage& stage_;
  std::set<std::pair<int, int>> walls_;
  std::mt19937 random_{11};
  std::uniform_real_distribution<float> place_{-900, 900};
  std::uniform_real_distribution<float> angle_{0, 6.2831853f};
  std::uniform_int_distribution<std::size_t> pick_{0, 1000};
};

/// A stage on the headless machine's device, loaded, filled and played for two seconds.
struct HeadlessStage {
  HeadlessStage() {
    if (Failed(machine.Start())) throw std::runtime_error("the headless game does not start");
    RandomUnit::Seed(5);
    machine.system.input.pads.assign(2, platform::PadSnapshot{});
    InitInputDevices(machine.system.input);
    if (Failed(stage->Init())) throw std::runtime_error("the stage does not load");
    for (int warmUp = 0; warmUp < 60; ++warmUp) {
      stage->UpdateWorld();
      load.TopUp();
    }
  }
  ~HeadlessStage() { ReleaseInputDevices(); }

  test_support::HeadlessGame machine;
  std::shared_ptr<BenchStage> stage = std::make_shared<BenchStage>(*machine.device);
  Load load{*stage};
};

/// The budgets of this moment: the tick at most 1.5 times its own physics step and at most 4 ms;
/// its drawing at most 30 draw calls a view and 8 ms of the main thread's CPU.
constexpr double kTickBudgetMs = 4;
constexpr double kTickPerStepBudget = 1.5;
constexpr double kDrawCallsPerViewBudget = 30;
constexpr double kDrawCpuBudgetMs = 8;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void WorldTick(benchmark::State& state) {
  HeadlessStage headless;
  const b2World& world = headless.stage->World().World();
  double tickMs = 0;
  double stepMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    headless.stage->UpdateWorld();
    tickMs += MillisecondsSince(start);
    // The physics times its own step inside the tick: the bare step of these very bodies.
    stepMs += world.GetProfile().step;
    // What the weapons and the enemies fire, and what is beaten, comes back outside the tick.
    state.PauseTiming();
    headless.load.TopUp();
    state.ResumeTiming();
  }
  const auto ticks = static_cast<double>(state.iterations());
  if (ticks == 0 || stepMs == 0) return;
  bench::ReportAgainstBudget(state, "tick_ms", tickMs / ticks, kTickBudgetMs);
  state.counters["physics_step_ms"] = stepMs / ticks;
  bench::ReportAgainstBudget(state, "tick_per_step", tickMs / stepMs, kTickPerStepBudget);
}
BENCHMARK(WorldTick)->Unit(benchmark::kMillisecond);

void BareBox2DStep(benchmark::State& state) {
  HeadlessStage headless;
  BenchStage& stage = *headless.stage;
  for (auto _ : state) {
    stage.World().Step();
    // The rest of the tick, in its order, untimed.
    state.PauseTiming();
    stage.Field().UpdateProvisionalWalls();
    stage.CharacterBullets().Update();
    stage.EnemyBullets().Update();
    stage.Enemies().Update(stage.GetPlayers());
    for (const auto& player : stage.GetPlayers()) player->Update();
    stage.Objects().Update();
    stage.Effects().Update();
    headless.load.TopUp();
    state.ResumeTiming();
  }
  state.counters["bodies"] = stage.World().World().GetBodyCount();
}
BENCHMARK(BareBox2DStep)->Unit(benchmark::kMillisecond);

/// The draw calls of each view of one frame, as the renderer would merge the sprites.
double DrawCallsPerView() {
  HeadlessStage headless;
  platform::Font font({20, 400, "MS UI Gothic"});
  const auto sprites = headless.machine.Record([&] { headless.stage->Draw(*MainSprite, font); });
  std::map<std::pair<int, int>, platform::DrawList> views;
  platform::DrawList all;
  for (const auto& sprite : sprites) {
    const platform::Sprite plain = sprite;
    const std::span<const platform::Sprite> one(&plain, 1);
    all.Add(one, sprite.state);
    if (sprite.state.viewport.Width() < 1280) {
      views[{sprite.state.viewport.left, sprite.state.viewport.top}].Add(one, sprite.state);
    }
  }
  double calls = 0;
  for (const auto& [origin, view] : views) calls += static_cast<double>(view.Calls().size());
  return views.empty() ? static_cast<double>(all.Calls().size()) : calls / views.size();
}

/// The whole process's CPU for drawing that frame at most this many times that of an empty frame
/// of the same run.
constexpr double kHeavyFrameBudgetInEmptyFrames = 15;

void DrawStageFrame(benchmark::State& state) {
  if (!bench::DrawingScreen::Get(bench::kGameWindow)) return state.SkipWithError("no display");
  // The headless machine that counts the calls takes the shell's globals over while it lives;
  // the screen takes them back.
  const double callsPerView = DrawCallsPerView();
  // The headless machine stopped its sound output as it ended: the stage's sounds need one
  // again, and the players need pads.
  platform::testing::FakeSystem inputs;
  inputs.input.pads.assign(2, platform::PadSnapshot{});
  InitInputDevices(inputs.input);
  SoundManager::Instance().InitDirectSound(inputs);
  bench::MeasureFrames(
      state, bench::kGameWindow,
      [] {
        struct Drawn {
          std::shared_ptr<BenchStage> stage = std::make_shared<BenchStage>(*MainDevice);
          Load load{*stage};
          platform::Font font{{20, 400, "MS UI Gothic"}};
        };
        auto drawn = std::make_shared<Drawn>();
        RandomUnit::Seed(5);
        if (Failed(drawn->stage->Init())) std::abort();
        for (int warmUp = 0; warmUp < 60; ++warmUp) {
          drawn->stage->UpdateWorld();
          drawn->load.TopUp();
        }
        return [drawn] { drawn->stage->Draw(*MainSprite, drawn->font); };
      },
      kHeavyFrameBudgetInEmptyFrames);
  ReleaseInputDevices();
  bench::ReportAgainstBudget(state, "draw_calls_per_view", callsPerView, kDrawCallsPerViewBudget);
  const auto threadCpu = state.counters.find("thread_cpu_ms");
  if (threadCpu != state.counters.end()) {
    const double perFrame = threadCpu->second.value / static_cast<double>(state.iterations());
    bench::ReportAgainstBudget(state, "thread_cpu_ms", perFrame, kDrawCpuBudgetMs);
  }
}
BENCHMARK(DrawStageFrame)->Unit(benchmark::kMillisecond);

}  // namespace
