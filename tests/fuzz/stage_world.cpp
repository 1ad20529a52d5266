#include "tests/fuzz/stage_world.h"

#include <algorithm>
#include <cstdlib>

#include "engine/pack_files.h"
#include "engine/parameter_file.h"
#include "engine/random.h"
#include "engine/tunable.h"
#include "platform/debug_output.h"

namespace fuzzing {
namespace {

constexpr char kServed[] = "fuzz.dat";

void Expect(bool loaded) {
  // Without the game's packs, nothing here would test the field: say so instead of passing.
  if (!loaded) {
    std::fputs("the game's packs are missing from " KESTAVAR_RUN_DIR "\n", stderr);
    std::abort();
  }
}

/// The names of every file of the registered packs; the game's own are ASCII.
std::vector<std::string> PackedNames() {
  std::vector<std::string> names;
  for (const auto& pack : varnellibrary::PackFileList()) {
    for (const std::u16string& wide : pack->Names()) {
      std::string& name = names.emplace_back();
      for (const char16_t unit : wide) name.push_back(static_cast<char>(unit < 0x80 ? unit : '?'));
    }
  }
  return names;
}

}  // namespace

using namespace ostrel_game;

HeldPacks::HeldPacks() {
  for (const std::string& name : PackedNames()) {
    if (name.ends_with(".png")) Expect(Succeeded(pictures.emplace_back().Load(name)));
    if (name.ends_with(".wav")) Expect(Succeeded(sounds.emplace_back().Load(name)));
  }
}

std::array<std::vector<std::string>, kStageCount> StageFiles() {
  std::array<std::vector<std::string>, kStageCount> files;
  for (const std::string& name : PackedNames()) {
    const auto stage = name.find("/stage/stage0");
    if (stage == std::string::npos) continue;
    const int number = name[stage + 13] - '1';
    if (number >= 0 && number < kStageCount) files[number].push_back(name);
  }
  for (auto& names : files) std::ranges::sort(names);
  return files;
}

StageWorld::StageWorld() : served_(std::filesystem::current_path() / kServed) {
  Expect(Succeeded(Start()));
  const ParameterFile& tuning = ParameterFile::Instance();
  Expect(tuning.Error().empty());
  BindTunables(tuning);
  RandomUnit::Seed(1);
  Expect(Succeeded(bullets.LoadResources()) && Succeeded(objects.LoadResources()) &&
         Succeeded(enemyBullets.LoadResources()) && Succeeded(enemies.LoadResources()));
  // The readers' own debug lines would drown the report.
  platform::SetDebugSink([](std::string_view) {});
  std::filesystem::current_path(FormerDirectory::path);
}

void StageWorld::Serve(const std::vector<tools::PackedFile>& files) {
  test_support::WriteFile(served_, tools::BuildPack(files));
  auto& packs = varnellibrary::PackFileList();
  packs.insert(packs.begin(), std::make_shared<varnellibrary::FilePackLoader>(served_));
}

void StageWorld::Forget() {
  auto& packs = varnellibrary::PackFileList();
  packs.erase(packs.begin());
}

}  // namespace fuzzing

// Fontconfig keeps a little of what it allocates for the game's fonts for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
