// Goes round every mode of the game, drawn for real, several times over and prints the peak
// resident set of each mode in each round: the title with its menu, the main menu and its scenario
// select, the six stages through their prologue, conversations, waves and bosses to their end (the
// first one paused and retried on the way) and the result screen. The first round warms up what
// the process keeps once it has drawn every mode; a mode's peak that grows by more than 5 MiB from
// the second round to the last is flagged: what a round holds should go with it. The players' keys
// are scripted: the special-attack button held hurries every conversation, and the field is cleared
// and the bosses beaten as soon as they stand.
//
// Usage: kestavar-mode-soak [rounds]   (on a display: Xvfb will do)
// Exits with 1 when a mode grows, 2 when a mode cannot be reached.
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/enemies/enemy_manager.h"
#include "app/door_transition.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "bench/drawing_screen.h"
#include "bench/process_memory.h"
#include "engine/input/devices.h"
#include "engine/input/key_config.h"
#include "engine/sound_manager.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_result.h"
#include "frontend/game_mode_title.h"
#include "frontend/stage_starter.h"
#include "platform/heap_policy.h"
#include "platform/testing/fake_system.h"
#include "stage/scripts/game_mode_game_stage03.h"
#include "stage/scripts/game_mode_game_stage06.h"
#include "tests/support/fixtures.h"

namespace {

using namespace ostrel_game;

constexpr int kRounds = 4;
/// The round whose peaks the later ones are held to.
constexpr std::size_t kSettledRound = 1;
constexpr double kGrowthToleranceMiB = 5;
/// Far more than any stage needs with its field cleared at once.
constexpr int kStageFrameLimit = 6000;

/// The peak resident set starts again from what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The game's own frame, with scripted keys: input read, the mode's tick, its drawing shown.
class Player {
 public:
  explicit Player(bench::DrawingScreen& screen) : screen_(screen) {
    CreateDefaultKeyConfig();
    system_.input.pads.assign(1, platform::PadSnapshot{});
    InitInputDevices(system_.input);
    SoundManager::Instance().InitDirectSound(system_);
    // What the game manager holds for its whole run: the doors' pictures and sounds.
    if (Failed(LoadingScreenTextures.Load()) || Failed(LoadDoorSounds())) {
      throw std::runtime_error("the doors do not load");
    }
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player() {
    ReleaseDoorSounds();
    LoadingScreenTextures.Release();
    ReleaseInputDevices();
  }

  /// One frame; false once the mode has left for another.
  bool Frame(GameModeBase& mode) {
    UpdateInputDevices();
    const bool stays = mode.Update().get() == &mode;
    // As the game manager does: the doors move and are drawn over every mode.
    UpdateDoorTransition();
    screen_.Frame([&] {
      DrawDoorTransition();
      mode.Draw(*MainSprite, font_);
    });
    return stays;
  }
  void Frames(GameModeBase& mode, int count) {
    for (int i = 0; i < count; ++i) Frame(mode);
  }
  void Tap(GameModeBase& mode, platform::ScanCode key) {
    system_.input.keyEvents.push_back({key, true});
    Frame(mode);
    system_.input.keyEvents.push_back({key, false});
    Frame(mode);
  }
  /// The special-attack button, which hurries the prologue and the conversations.
  void HoldBom(bool down) { system_.input.mouse.buttons[1] = down; }

 private:
  bench::DrawingScreen& screen_;
  test_support::ScratchDirectory directory_;
  platform::testing::FakeSystem system_;
  platform::Font font_{{20, 400, "MS UI Gothic"}};
};

template <class Mode>
std::shared_ptr<Mode> Initialised(std::shared_ptr<Mode> mode, const std::string& what) {
  if (Failed(mode->Init())) throw std::runtime_error(what + " does not load");
  return mode;
}

void PlayTitle(Player& player) {
  auto title = Initialised(std::make_shared<GameModeTitle>(*MainDevice), "the title");
  player.Frames(*title, 150);
  // Its menu, walked through without choosing.
  player.Tap(*title, platform::ScanCode::Enter);
  player.Frames(*title, 30);
  for (const auto key :
       {platform::ScanCode::Down, platform::ScanCode::Down, platform::ScanCode::Up}) {
    player.Tap(*title, key);
  }
  player.Frames(*title, 30);
}

std::shared_ptr<GameModeMainMenu> MainMenu(Player& player) {
  auto menu = Initialised(std::make_shared<GameModeMainMenu>(*MainDevice, false), "the main menu");
  player.Frames(*menu, 90);
  return menu;
}

/// The third panel of the preparation screen.
constexpr std::int32_t kScenarioPanel = 2;

void PlayScenarioSelect(Player& player) {
  auto menu = MainMenu(player);
  for (int step = 0; step < 6 && menu->PanelCursor() != kScenarioPanel; ++step) {
    player.Tap(*menu, platform::ScanCode::Right);
    player.Frames(*menu, 20);
  }
  player.Tap(*menu, platform::ScanCode::Enter);
  player.Frames(*menu, 30);
  if (menu->Screen() != MainMenuScreen::ScenarioSelect) {
    throw std::runtime_error("the scenario select does not open");
  }
  for (int step = 0; step < 5; ++step) {
    player.Tap(*menu, platform::ScanCode::Down);
    player.Frames(*menu, 10);
  }
  player.Frames(*menu, 30);
}

void BeatBoss(GameModeGameBase& stage) {
  EnemyBase* boss = nullptr;
  if (auto* shrine = dynamic_cast<GameModeGameStage03*>(&stage)) boss = shrine->Boss().get();
  if (auto* summit = dynamic_cast<GameModeGameStage06*>(&stage)) boss = summit->Boss().get();
  for (int i = 0; boss && i < 4 && boss->HitPoint() > 0; ++i) {
    boss->HitByCharacterAttack(boss->Shield() > 0 ? boss->Shield() : boss->HitPoint());
  }
}

/// Pauses, then retries from the pause menu, and waits until the stage plays again.
void PauseAndRetry(Player& player, GameModeGameBase& stage) {
  player.Tap(stage, platform::ScanCode::Escape);
  if (stage.State() != StageModeState::Pause) throw std::runtime_error("the stage does not pause");
  player.Frames(stage, 30);
  player.Tap(stage, platform::ScanCode::Down);
  player.Tap(stage, platform::ScanCode::Enter);
  for (int i = 0; i < 120 && stage.State() != StageModeState::Play; ++i) player.Frame(stage);
  if (stage.State() != StageModeState::Play) throw std::runtime_error("the retry does not end");
}

/// From the stage's start to its end, with the field cleared and its boss beaten at once.
void PlayStage(Player& player, int scenario, bool retry) {
  const auto built = BuildStage(scenario, *MainDevice, {.maxHitPoint = 1000}).Initialise();
  const auto stage = std::dynamic_pointer_cast<GameModeGameBase>(built);
  if (!stage) throw std::runtime_error("stage " + std::to_string(scenario + 1) + " does not load");
  player.HoldBom(true);
  bool retried = !retry;
  int frame = 0;
  for (; frame < kStageFrameLimit && stage->State() != StageModeState::StageEnd; ++frame) {
    if (!retried && !stage->IsWorldFrozen() && stage->State() == StageModeState::Play) {
      player.HoldBom(false);
      PauseAndRetry(player, *stage);
      player.HoldBom(true);
      retried = true;
    }
    stage->Enemies().Clear();
    BeatBoss(*stage);
    player.Frame(*stage);
  }
  player.HoldBom(false);
  if (stage->State() != StageModeState::StageEnd) {
    throw std::runtime_error("stage " + std::to_string(scenario + 1) + " does not end");
  }
  // Its banner, short of the doors that leave for the result screen.
  player.Frames(*stage, 100);
}

void PlayResult(Player& player) {
  auto result =
      Initialised(std::make_shared<GameModeResult>(*MainDevice, false, StageResult{1, 1, 3}),
                  "the result screen");
  player.Frames(*result, 200);
}

struct Mode {
  std::string name;
  std::function<void(Player&)> play;
};

std::vector<Mode> EveryMode() {
  std::vector<Mode> modes{{"title", PlayTitle},
                          {"main menu", [](Player& player) { MainMenu(player); }},
                          {"scenario select", PlayScenarioSelect}};
  for (int scenario = 0; scenario < 6; ++scenario) {
    const bool retry = scenario == 0;
    modes.push_back(
        {"stage " + std::to_string(scenario + 1) + (retry ? ", paused and retried" : ""),
         [scenario, retry](Player& player) { PlayStage(player, scenario, retry); }});
  }
  modes.push_back({"result", PlayResult});
  return modes;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::stoi(argv[1]) : kRounds;
  if (rounds <= static_cast<int>(kSettledRound)) {
    std::fprintf(stderr, "at least %zu rounds\n", kSettledRound + 1);
    return 2;
  }
  bench::DrawingScreen* screen = bench::DrawingScreen::Get(bench::kGameWindow);
  if (!screen) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  Player player(*screen);
  const std::vector<Mode> modes = EveryMode();
  std::map<std::string, std::vector<double>> peaks;
  try {
    for (int round = 1; round <= rounds; ++round) {
      for (const Mode& mode : modes) {
        // As the game manager does once a mode has left.
        platform::ReturnFreePagesToTheSystem();
        ResetPeak();
        mode.play(player);
        peaks[mode.name].push_back(bench::PeakMiB());
        const struct mallinfo2 heap = mallinfo2();
        std::printf(
            "round %d  %-28s peak %6.1f MiB, resident after %6.1f MiB (heap in use %5.1f MiB, "
            "%5.1f MiB more held free)\n",
            round, mode.name.c_str(), peaks[mode.name].back(), bench::ResidentMiB(),
            static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
            static_cast<double>(heap.fordblks) / (1 << 20));
        std::fflush(stdout);
      }
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 2;
  }
  bool held = true;
  std::printf("\n%-28s %10s %10s %10s %10s\n", "mode", "first", "second", "last", "growth");
  for (const Mode& mode : modes) {
    const std::vector<double>& peak = peaks[mode.name];
    const double growth = peak.back() - peak[kSettledRound];
    const bool grew = growth > kGrowthToleranceMiB;
    held = held && !grew;
    std::printf("%-28s %6.1f MiB %6.1f MiB %6.1f MiB %+6.1f MiB%s\n", mode.name.c_str(),
                peak.front(), peak[kSettledRound], peak.back(), growth, grew ? "  GROWS" : "");
  }
  return held ? 0 : 1;
}
