// Starts the real game in a 1280x720 window several times and prints, for each step of the start,
// how long after the process was spawned it came (median, fastest, slowest), so that a change that
// slows the start shows. Each start quits by itself once the opening picture is fully shown.
//
// Usage: kestavar-startup [starts]   (10 by default, on an Xvfb of its own, where nothing else runs
// and the pointer rests on the window, which so has the focus)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/door_transition.h"
#include "app/globals.h"
#include "engine/input/key_config.h"
#include "frontend/all_tunables.h"
#include "frontend/kestavar_content.h"
#include "platform/startup_trace.h"
#include "tests/support/fixtures.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr const char* kChildFlag = "--child";
constexpr const char* kOpeningShown = "opening picture fully shown";
constexpr auto kStartTimeout = std::chrono::seconds(30);

// ---- In the started game ------------------------------------------------------------------------

std::mutex printing;
std::map<std::string, bool> reported;

/// One line per step, the first time it is taken: nanoseconds on the monotonic clock, then its
/// name.
void Report(std::string_view step, Clock::time_point when) {
  const std::lock_guard lock(printing);
  if (!reported.emplace(step, true).second) return;
  std::printf("%lld %.*s\n",
              static_cast<long long>(when.time_since_epoch() / std::chrono::nanoseconds(1)),
              static_cast<int>(step.size()), step.data());
  std::fflush(stdout);
}

void OnStep(platform::StartupStep step, Clock::time_point when) {
  Report(NameOf(step), when);
  if (step != platform::StartupStep::FramePresented) return;
  // Only the main loop opens the doors, so this runs on the main thread when it matters.
  const ostrel_game::DoorState& doors = ostrel_game::DoorTransition;
  if (!doors.closed && !doors.moving && !ostrel_game::QuitRequested) {
    Report(kOpeningShown, when);
    ostrel_game::QuitRequested = true;
  }
}

/// As `main` of the game, with the steps reported.
int RunGame() {
  Report("main entered", Clock::now());
  platform::SetStartupListener(OnStep);
  if (Failed(ostrel_game::InitProgram())) return EXIT_FAILURE;
  Report("settings and tuning read", Clock::now());
  const auto system = platform::CreateSystem();
  Report("SDL started", Clock::now());
  ostrel_game::KestavarContent content;
  const HResult result = ostrel_game::RunApplication(*system, content);
  Report("game ended", Clock::now());
  return Succeeded(result) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// ---- In the timing tool -------------------------------------------------------------------------

struct Step {
  std::string name;
  std::vector<double> ms;
};

/// The steps in the order they were first seen, each with one time per start.
using Timings = std::vector<Step>;

void Record(Timings& timings, const std::string& name, double ms) {
  const auto step = std::ranges::find(timings, name, &Step::name);
  if (step != timings.end()) {
    step->ms.push_back(ms);
  } else {
    timings.push_back({name, {ms}});
  }
}

/// Reads the child's lines until it closes its output or the time is up.
bool ReadSteps(int output, Clock::time_point spawned, Timings& timings) {
  std::string pending;
  std::vector<std::string> seen;
  bool opened = false;
  for (;;) {
    pollfd ready{output, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        spawned + kStartTimeout - Clock::now());
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    std::array<char, 4096> buffer;
    const ssize_t got = read(output, buffer.data(), buffer.size());
    if (got <= 0) return opened;
    pending.append(buffer.data(), static_cast<std::size_t>(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
         pending.erase(0, end + 1)) {
      const std::string line = pending.substr(0, end);
      const std::size_t space = line.find(' ');
      if (space == std::string::npos) continue;
      const Clock::time_point when{std::chrono::nanoseconds(std::stoll(line.substr(0, space)))};
      const std::string name = line.substr(space + 1);
      if (std::ranges::find(seen, name) != seen.end()) continue;
      seen.push_back(name);
      Record(timings, name, Milliseconds(when - spawned).count());
      opened = opened || name == kOpeningShown;
    }
  }
}

/// A scratch directory as on a player's first windowed start, apart from the key notice.
void PrepareDirectory() {
  test_support::LinkGamePacks();
  test_support::WriteFile(
      "SystemConfig.ini",
      "[System]\nIsWindowed=true\nWindowSizeWidth=1280\nWindowSizeHeight=720\n");
  ostrel_game::CreateDefaultKeyConfig();
}

bool TimeOneStart(const std::string& self, Timings& timings) {
  const test_support::ScratchDirectory directory;
  PrepareDirectory();
  std::array<int, 2> pipeEnds{};
  if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  std::array<char*, 3> arguments{const_cast<char*>(self.c_str()), const_cast<char*>(kChildFlag),
                                 nullptr};
  pid_t child = 0;
  const Clock::time_point spawned = Clock::now();
  const int failed =
      posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failed != 0) {
    close(pipeEnds[0]);
    return false;
  }
  const bool opened = ReadSteps(pipeEnds[0], spawned, timings);
  close(pipeEnds[0]);
  if (!opened) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return opened && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

void PrintTable(const Timings& timings, int starts) {
  std::printf("%d starts; milliseconds from the spawn of the process\n", starts);
  std::printf("%-32s %8s %8s %8s %10s\n", "step", "median", "fastest", "slowest", "+median");
  double previous = 0;
  for (const Step& step : timings) {
    const double median = Percentile(step.ms, 0.5);
    std::printf("%-32s %8.1f %8.1f %8.1f %+10.1f%s\n", step.name.c_str(), median,
                *std::ranges::min_element(step.ms), *std::ranges::max_element(step.ms),
                median - previous,
                static_cast<int>(step.ms.size()) < starts ? "  (not in every start)" : "");
    previous = median;
  }
}

/// An X server for as long as the tool runs. DISPLAY names it once it is up.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    unsetenv("DISPLAY");
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) return;
    const std::string fd = std::to_string(pipeEnds[1]);
    std::array<const char*, 9> arguments{"Xvfb",    "-displayfd", fd.c_str(),    "-nolisten", "tcp",
                                         "-screen", "0",          "1280x720x24", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // It reports each display number it finds taken.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(arguments.data()),
                     environ) != 0) {
      server_ = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string number;
    char digit = 0;
    while (read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(pipeEnds[0]);
    if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  ~PrivateDisplay() {
    if (server_ == 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_ = 0;
};

int TimeStarts(int starts) {
  const PrivateDisplay display;
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return EXIT_FAILURE;
  }
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string self = std::filesystem::canonical("/proc/self/exe");
  Timings timings;
  for (int start = 0; start < starts; ++start) {
    if (!TimeOneStart(self, timings)) {
      std::fprintf(stderr, "start %d did not reach the opening picture\n", start + 1);
      return EXIT_FAILURE;
    }
  }
  PrintTable(timings, starts);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == kChildFlag) return RunGame();
  const int starts = argc == 2 ? std::atoi(argv[1]) : 10;
  if (argc > 2 || starts < 1) {
    std::fprintf(stderr, "usage: %s [starts]\n", argv[0]);
    return EXIT_FAILURE;
  }
  return TimeStarts(starts);
}
