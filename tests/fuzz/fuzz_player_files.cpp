// The player's three files as the game finds them in its folder: missing, cut, garbage, huge, a
// folder or a link to nothing in their place, with temporary files that killed saves left.
//
// The input: a byte for the shape of each of "SystemConfig.ini", "keyConfig.ini" and "save.dat",
// then their contents separated by NUL bytes, then the names of leftovers, a line each.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <set>

#include "app/system_config.h"
#include "engine/ini_file.h"
#include "engine/input/devices.h"
#include "engine/input/key_config.h"
#include "frontend/save/save_file.h"
#include "platform/debug_output.h"
#include "platform/file.h"
#include "platform/testing/scripted_input.h"
#include "platform/testing/scripted_message_boxes.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace ostrel_game;

constexpr std::array<const char*, 3> kFiles = {"SystemConfig.ini", "keyConfig.ini", "save.dat"};
constexpr platform::Size kScreen{1920, 1080};

enum class Shape { Missing, Regular, Folder, DanglingLink, Huge, Count };

/// A process id that no process has: a child that has been reaped.
pid_t DeadProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

void Make(const fs::path& path, Shape shape, std::string_view bytes) {
  switch (shape) {
    case Shape::Regular:
      test_support::WriteFile(path, bytes);
      break;
    case Shape::Folder:
      fs::create_directory(path);
      test_support::WriteFile(path / "inside", bytes);
      break;
    case Shape::DanglingLink:
      fs::create_symlink("gone", path);
      break;
    case Shape::Huge:
      // Sparse: far more than any reader may take, at no cost.
      test_support::WriteFile(path, bytes);
      fs::resize_file(path, std::uintmax_t{1} << 32);
      break;
    default:
      break;
  }
}

std::vector<std::string_view> Split(std::string_view bytes, char separator, std::size_t most) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < most) {
    const auto end = bytes.find(separator);
    if (end == std::string_view::npos) break;
    parts.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  parts.push_back(bytes);
  return parts;
}

/// The leftovers named, as "<file>.tmp<suffix>"; the suffixes "dead", "self" and "init" stand for
/// the ids of a process that is gone, of this one and of one that always runs.
std::set<std::string> MakeLeftovers(std::string_view names, pid_t dead) {
  std::set<std::string> made;
  for (std::string_view line : Split(names, '\n', 64)) {
    if (line.empty()) continue;
    const char* file = kFiles[static_cast<unsigned char>(line[0]) % kFiles.size()];
    std::string suffix(line.substr(1));
    if (suffix == "dead") suffix = std::to_string(dead);
    if (suffix == "self") suffix = std::to_string(getpid());
    if (suffix == "init") suffix = "1";
    const std::string name = std::string(file) + ".tmp" + suffix;
    if (suffix.find_first_of("/\0", 0, 2) != std::string::npos || name.size() > 200) continue;
    std::error_code exists;
    if (fs::exists(fs::symlink_status(name, exists))) continue;
    test_support::WriteFile(name, "leftover");
    made.insert(name);
  }
  return made;
}

/// A leftover of a process that is gone: up to nine digits after ".tmp", naming no process.
bool IsRemovable(const std::string& name) {
  const std::string suffix = name.substr(name.find(".tmp") + 4);
  if (suffix.empty() || suffix.size() > 9 ||
      suffix.find_first_not_of("0123456789") != suffix.npos) {
    return false;
  }
  const auto process = static_cast<pid_t>(std::stol(suffix));
  return process != getpid() && kill(process, 0) != 0 && errno == ESRCH;
}

void RequireSettingsInRange(const SystemConfig& config) {
  Require(config.WindowSizeWidth >= 320 && config.WindowSizeWidth <= kScreen.width);
  Require(config.WindowSizeHeight >= 180 && config.WindowSizeHeight <= kScreen.height);
}

/// The settings are usable whatever was there, and once repaired they stay as they are.
void CheckSettings() {
  const SystemConfig config = SystemConfig::Load(kFiles[0], kScreen);
  RequireSettingsInRange(config);
  std::error_code error;
  if (!fs::is_regular_file(kFiles[0], error)) return;
  const std::string repaired = test_support::FileContents(kFiles[0]);
  Require(SystemConfig::Load(kFiles[0], kScreen) == config);
  Require(test_support::FileContents(kFiles[0]) == repaired);
}

/// The key file is read or replaced; once written back it has nothing more to tell.
void CheckKeys() {
  const platform::testing::ScriptedMessageBoxes boxes;
  LoadKeyConfig(nullptr);
  std::error_code error;
  if (!fs::is_regular_file(kFiles[1], error)) return;
  const std::size_t told = boxes.shown.size();
  const auto keys = ConfiguredKeySets;
  LoadKeyConfig(nullptr);
  Require(boxes.shown.size() == told && ConfiguredKeySets == keys);
  Require(ReadIniFile(kFiles[1]).has_value());
}

/// The save is read or kept aside whole, never lost; the next save reads back.
void CheckSave(Shape shape, std::string_view bytes) {
  SaveFile file(kFiles[2]);
  UserData::OstrelParameters record;
  const bool loaded = file.Load(record);
  const auto kept = file.KeepAsideUnreadProgress();
  Require(!(loaded && kept));
  if (kept && shape == Shape::Regular) Require(test_support::FileContents(*kept) == bytes);
  if (shape == Shape::Missing) Require(loaded || !kept);
  if (file.Save(record)) {
    UserData::OstrelParameters again;
    Require(file.Load(again) && again == record);
  }
}

}  // namespace

void Fuzz(std::string_view bytes) {
  if (bytes.size() < kFiles.size()) return;
  [[maybe_unused]] static const bool quiet =
      (platform::SetDebugSink([](std::string_view) {}), true);
  static platform::testing::ScriptedInput input;
  input.pads.assign(kPlayerCount, platform::PadSnapshot{});
  [[maybe_unused]] static const bool started = (InitInputDevices(input), true);
  static const pid_t dead = DeadProcess();

  const test_support::ScratchDirectory directory;
  const auto parts = Split(bytes.substr(kFiles.size()), '\0', kFiles.size() + 1);
  std::array<Shape, kFiles.size()> shapes{};
  for (std::size_t index = 0; index < kFiles.size(); ++index) {
    shapes[index] = static_cast<Shape>(static_cast<unsigned char>(bytes[index]) %
                                       static_cast<int>(Shape::Count));
    const std::string_view contents = index < parts.size() ? parts[index] : std::string_view();
    Make(kFiles[index], shapes[index], contents);
  }
  const std::set<std::string> leftovers =
      MakeLeftovers(parts.size() > kFiles.size() ? parts.back() : std::string_view(), dead);

  // Only the leftovers of processes that are gone go, and nothing else.
  for (const char* file : kFiles) platform::RemoveLeftoverTemporaries(file);
  for (const std::string& name : leftovers) {
    std::error_code error;
    Require(fs::exists(fs::symlink_status(name, error)) != IsRemovable(name));
  }

  for (const char* file : kFiles) {
    Require(platform::ReadFile(file, 1 << 16).value_or("").size() <= 1 << 16);
  }
  CheckSettings();
  CheckKeys();
  CheckSave(shapes[2], parts.size() > 2 ? parts[2] : std::string_view());
}

// Every input reads up to a mebibyte of each huge file; a smaller quarantine of freed memory keeps
// a long run within the fuzzer's memory limit.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
