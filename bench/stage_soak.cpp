// Plays stage 1 in split screen at full speed, drawn for real, for ten minutes of game time
// (18,000 frames) and prints the process's memory against the stage's budgets: the peak resident
// set in the stage at most 150 MiB, and a peak that the steady play after the first minute no
// longer raises. The players stand still and are kept on their feet, so the first wave attacks
// them the whole time: its shots, hits and effects come and go from their pools.
//
// Usage: kestavar-stage-soak [frames]   (on a display: Xvfb will do)
// Exits with 1 when a budget is missed, 2 when the stage cannot be played.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "actors/characters/character_base.h"
#include "app/globals.h"
#include "bench/drawing_screen.h"
#include "bench/process_memory.h"
#include "bench/quiet_machine.h"
#include "tests/support/stage_scene.h"

namespace {

using namespace ostrel_game;

constexpr double kPeakBudgetMiB = 150;
constexpr int kFramesPerMinute = 30 * 60;
constexpr int kSoakFrames = 10 * kFramesPerMinute;
/// What the allocator may round a steady load up by, well below anything that piles up.
constexpr double kGrowthToleranceMiB = 1;

/// As the enemy arena of the scenes tool does: whoever is nearly down stands up again where they
/// were, so that the game-over menu never stops the world.
void KeepPlayersStanding(const GameModeGameBase& stage) {
  for (const auto& player : stage.GetPlayers()) {
    if (player->HitPoint() > 2000) continue;
    const platform::Vec2 at = player->GetBody()->GetPositionPixels();
    if (Failed(player->Initialize())) throw std::runtime_error("a player does not load again");
    player->SetPosition(at.x, at.y);
  }
}

bool Report(const char* what, double measured, double budget, const char* unit) {
  const bool within = measured <= budget;
  std::printf("%-40s %9.1f %s  (budget %.1f %s)%s\n", what, measured, unit, budget, unit,
              within ? "" : "  OVER BUDGET");
  return within;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::stoi(argv[1]) : kSoakFrames;
  bench::DrawingScreen* screen = bench::DrawingScreen::Get(bench::kGameWindow);
  if (!screen) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  const bench::QuietMachine machine;
  platform::Font font({92, 700, "MS UI Gothic"});
  const double beforeMiB = bench::ResidentMiB();

  const auto loading = std::chrono::steady_clock::now();
  auto stage = std::make_shared<test_support::StageScene>(*MainDevice, true);
  if (Failed(stage->Init())) {
    std::fprintf(stderr, "the stage did not load\n");
    return 2;
  }
  const std::chrono::duration<double, std::milli> initMs =
      std::chrono::steady_clock::now() - loading;
  stage->everyFrame = [&stage] { KeepPlayersStanding(*stage); };

  double peakAfterFirstMinute = 0;
  double lowestSteady = 1e9;
  double highestSteady = 0;
  auto draw = [&] { stage->Draw(*MainSprite, font); };
  const auto playing = std::chrono::steady_clock::now();
  for (int frame = 1; frame <= frames; ++frame) {
    if (stage->Update() != stage) {
      std::fprintf(stderr, "the stage ended after %d frames\n", frame);
      return 2;
    }
    screen->Frame(draw);
    if (frame == kFramesPerMinute) peakAfterFirstMinute = bench::PeakMiB();
    if (frame > kFramesPerMinute && frame % 30 == 0) {
      const double resident = bench::ResidentMiB();
      lowestSteady = std::min(lowestSteady, resident);
      highestSteady = std::max(highestSteady, resident);
    }
  }
  const std::chrono::duration<double> played = std::chrono::steady_clock::now() - playing;
  const double peak = bench::PeakMiB();

  std::printf("stage 1, two players, %d frames (%.1f min of play) in %.0f s\n", frames,
              frames / static_cast<double>(kFramesPerMinute), played.count());
  std::printf("%-40s %9.1f MiB\n", "resident before the stage", beforeMiB);
  const struct mallinfo2 heap = mallinfo2();
  std::printf("%-40s %9.1f MiB (%.1f MiB more held free)\n", "heap in use at the end",
              static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
              static_cast<double>(heap.fordblks) / (1 << 20));
  bool within = Report("stage initialisation", initMs.count(), 1000, "ms");
  within = Report("peak resident set in the stage", peak, kPeakBudgetMiB, "MiB") && within;
  if (frames > kFramesPerMinute) {
    std::printf("%-40s %9.1f MiB\n", "peak after the first minute", peakAfterFirstMinute);
    std::printf("%-40s %9.1f .. %.1f MiB\n", "resident during the steady play", lowestSteady,
                highestSteady);
    within = Report("peak growth after the first minute", peak - peakAfterFirstMinute,
                    kGrowthToleranceMiB, "MiB") &&
             within;
  }
  return within ? 0 : 1;
}
