// The game killed while it saves after a cleared stage: the result screen's save, then the main
// menu's as it is left.
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_result.h"
#include "frontend/save/save_codec.h"
#include "frontend/save/save_file.h"
#include "frontend/save/user_data.h"
#include "tests/frontend/menu_fixture.h"

namespace ostrel_game {
namespace {

namespace fs = std::filesystem;
using namespace test_support;
using Clock = std::chrono::steady_clock;

const UserData::OstrelParameters kOld{.maxHitPoint = 1234, .characterLevel = {3, 1, 4}};

/// A game that starts on the old progress, shows stage 1 cleared with weapon items, goes on to
/// the main menu and leaves it. It tells `ready` when it is about to decide.
class ClearedStage : public MenuTest {
 public:
  void TestBody() override {}

  bool Play(const fs::path& folder, int ready) {
    fs::current_path(folder);
    LoadUserDataOrDefaults();
    auto result = std::make_shared<GameModeResult>(*device, false, StageResult{1, 1, 3});
    if (Failed(result->Init())) return false;
    Enter(result);
    if (write(ready, "!", 1) != 1) return false;
    Tap(LogicalKey::Decision);
    for (int i = 0; i < 60 && !Current<GameModeMainMenu>(); ++i) Frame();
    if (!Current<GameModeMainMenu>()) return false;
    Enter(std::make_shared<TestMode>());
    return true;
  }
};

/// When to kill the game: a while after it said it is ready, or a few microseconds after it has
/// begun to write its `save`th save (1 or 2), or never.
struct Kill {
  std::optional<std::chrono::microseconds> afterReady;
  int save = 0;
  std::chrono::microseconds afterSaveBegan{};
};

/// Gives when the game began each of its saves, counted from ready, and whether it ended by
/// itself.
struct Round {
  std::vector<Clock::duration> savesBegan;
  bool finished;
};

/// Waits until the `count`th temporary file of the save appears in the watched folder, or gives
/// up after a few seconds without one (the game ended first). Gives when each one was seen.
std::vector<Clock::duration> AwaitSavesBegun(int watch, std::size_t count,
                                             Clock::time_point start) {
  alignas(inotify_event) char events[4096];
  std::vector<Clock::duration> begun;
  while (begun.size() < count) {
    pollfd pending{.fd = watch, .events = POLLIN};
    if (poll(&pending, 1, 5000) != 1) break;
    const ssize_t size = read(watch, events, sizeof events);
    if (size <= 0) break;
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len && std::string_view(event->name).starts_with("save.dat.tmp")) {
        begun.push_back(Clock::now() - start);
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return begun;
}

Round Play(const fs::path& folder, const Kill& kill) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {{}, false};
  const int watch = inotify_init1(IN_CLOEXEC);
  inotify_add_watch(watch, folder.c_str(), IN_CREATE);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    // Its own scratch folders go inside ours, so that a kill leaves nothing elsewhere.
    setenv("TMPDIR", (folder / "child").c_str(), 1);
    fs::create_directories(folder / "child");
    bool played = false;
    {
      ClearedStage game;
      played = game.Play(folder, pipe_ends[1]);
    }
    _exit(played ? 0 : 1);
  }
  close(pipe_ends[1]);
  char ready = 0;
  const bool told = read(pipe_ends[0], &ready, 1) == 1;
  close(pipe_ends[0]);
  const auto start = Clock::now();
  std::vector<Clock::duration> savesBegan;
  if (told && !kill.afterReady && !kill.save) savesBegan = AwaitSavesBegun(watch, 2, start);
  if (told && (kill.afterReady || kill.save)) {
    if (kill.save) {
      AwaitSavesBegun(watch, kill.save, start);
      std::this_thread::sleep_for(kill.afterSaveBegan);
    } else {
      std::this_thread::sleep_for(*kill.afterReady);
    }
    ::kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(watch);
  return {savesBegan, told && WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

/// What the next start finds: the leftovers of the killed save are gone, and the save reads.
std::optional<UserData::OstrelParameters> NextStart() {
  RemoveLeftoversOfSaving();
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name != "save.dat" && name != "child") return std::nullopt;
  }
  UserData::OstrelParameters record;
  if (!SaveFile("save.dat").Load(record)) return std::nullopt;
  return record;
}

TEST(SaveKillTest, AKillDuringTheSavesAfterAClearedStageLeavesTheOldOrTheNewProgress) {
  const ScratchDirectory directory;
  const fs::path folder = fs::current_path();
  WriteFile("save.dat", EncodeSave(kOld));
  const Round whole = Play(folder, {});
  ASSERT_TRUE(whole.finished);
  const std::string fresh = FileContents("save.dat");
  ASSERT_NE(fresh, EncodeSave(kOld)) << "the cleared stage changes the progress";
  ASSERT_EQ(whole.savesBegan.size(), 2u) << "the result screen saves, then the main menu";
  // The kills at any moment fall around one of the two saves: the first comes a few frames after
  // the decision, the second only once the main menu is built, and after it only the game's own
  // ending is left, which changes nothing on disk.
  const auto around = [&](std::size_t save) {
    return std::chrono::duration_cast<std::chrono::microseconds>(whole.savesBegan[save]) * 2;
  };
  std::mt19937 random(7);
  int old = 0;
  int updated = 0;
  for (int round = 0; round < 80; ++round) {
    // Every other kill falls at any moment around one of the saves, the others inside one.
    Kill kill;
    if (round % 2) {
      const auto window = around(round % 4 == 1 ? 0 : 1);
      kill.afterReady = std::chrono::microseconds(random() % (window.count() + 1));
    } else {
      kill.save = 1 + static_cast<int>(random() % 2);
      kill.afterSaveBegan = std::chrono::microseconds(random() % 8000);
    }
    WriteFile("save.dat", EncodeSave(kOld));
    Play(folder, kill);
    const std::string kept = FileContents("save.dat");
    ASSERT_THAT(kept, ::testing::AnyOf(EncodeSave(kOld), fresh)) << "round " << round;
    ASSERT_TRUE(NextStart()) << "round " << round;
    (kept == fresh ? updated : old)++;
  }
  // The kills fell before and after the saves, not all on one side.
  EXPECT_GT(old, 0) << updated << " rounds kept the new progress";
  EXPECT_GT(updated, 0) << old << " rounds kept the old progress";
}

}  // namespace
}  // namespace ostrel_game
