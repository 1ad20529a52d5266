// Writes one valid file for each reader, for its fuzz target to start from.
#include <algorithm>
#include <map>

#include "app/system_config.h"
#include "engine/input/key_config.h"
#include "engine/pack_files.h"
#include "frontend/save/save_codec.h"
#include "tests/fuzz/stage_world.h"
#include "tests/support/fixtures.h"
#include "tools/map_source.h"
#include "tools/tool_main.h"
#include "tools/wave_writer.h"

namespace {

using namespace test_support;
namespace fs = std::filesystem;

/// Each stage's map sources in the order they are played: the base map, then its waves.
std::map<std::string, std::vector<fs::path>> StageMapSources() {
  // An ordered map, so the stages and the seeds made from them come out by name whatever order the
  // directories are listed in.
  std::map<std::string, std::vector<fs::path>> stages;
  for (const char* folder : {"assets/data/stage", "assets/data2/stage"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(KESTAVAR_SOURCE_DIR) / folder)) {
      // The first seven characters of the file name are the stage's key, so maps from both folders
      // that begin alike are gathered under one stage.
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".map") stages[name.substr(0, 7)].push_back(entry.path());
    }
  }
  // Directory iteration promises no order, and `FieldSeeds` joins the sources in the order found
  // here. Sorting by file name alone, without the folder, lets the maps of the two folders
  // interleave; the base map has to sort first.
  for (auto& [stage, sources] : stages) std::ranges::sort(sources, {}, &fs::path::filename);
  return stages;
}

/// Each map and conversation of each stage as the packs hold it, after the two bytes that choose
/// it.
std::map<std::string, std::string> StageFileSeeds() {
  // The packs must be registered before `StageFiles`, which lists what they hold.
  UseGamePacks();
  std::map<std::string, std::string> seeds;
  const auto files = fuzzing::StageFiles();
  for (std::size_t stage = 0; stage < files.size(); ++stage) {
    for (std::size_t index = 0; index < files[stage].size(); ++index) {
      varnellibrary::LoadedFile file;
      // A file that can't be loaded gets no seed, but the indices of the files after it stay as
      // they are, since the index counts positions in the list and not seeds written.
      if (Failed(varnellibrary::LoadFileFromPacks(files[stage][index], file))) continue;
      // Braces make a string of exactly these two characters; parentheses would read them as a
      // count and a fill character. Stage 2, file 5 gives the bytes 02 05, then the file's
      // contents.
      std::string seed{static_cast<char>(stage), static_cast<char>(index)};
      // The key is the name without folder or extension, and becomes the name of the seed file.
      seeds[fs::path(files[stage][index]).stem().string()] = seed + std::string(file.Bytes());
    }
  }
  return seeds;
}

/// The field of each stage as its game packs hold it: the base map, then each event map after a
/// NUL byte.
std::map<std::string, std::string> FieldSeeds() {
  std::map<std::string, std::string> seeds;
  for (const auto& [stage, sources] : StageMapSources()) {
    std::string seed;
    for (const fs::path& source : sources) {
      // The separator goes between maps only: three sources give base, NUL, first event map, NUL,
      // second event map, with none at the end.
      if (!seed.empty()) seed += '\0';
      seed += tools::CompileMap(tools::ReadInput(source), source.parent_path(), tools::ReadInput);
    }
    seeds[stage] = std::move(seed);
  }
  return seeds;
}

// Seeds for the readers that need just one file, keyed by the name of the folder each goes to.
// Some are written out by hand, others made by the game's own encoders or by letting it write its
// default files.
std::map<std::string, std::string> Seeds() {
  // Has to come first: the two calls below work on relative names, and `keyConfig.ini` and
  // `settings` are read back from this directory while the result is built.
  const ScratchDirectory directory;
  ostrel_game::CreateDefaultKeyConfig();
  ostrel_game::SystemConfig::Load("settings");
  // The contents are copied into strings here, so nothing in the result depends on the scratch
  // directory once it goes.
  return {
      {"base_map", "1025, 257,  513\n0,768, 65535\r\n-1, +7"},
      {"conversation",
       "[\x83\x4A\x83\x62\x83\x70,0,0]\r\n\x82\xA0\x82\xA2\r\n\r\n[ [b ,, 1 , 12] x\n"
       "[c,1,2]\nd\ne"},
      {"event_map", "1024,\t2048,,0\n2816\t1,\r\n"},
      {"key_config", FileContents("keyConfig.ini")},
      {"pack", tools::BuildPack({{"data/a", "first"}, {"b", "second"}})},
      {"parameters",
       "[Kappa]\nDodgeTime=2.5e1\nMortalAttackPower=-5\n[HPUpItem]\nUpValue=7\n"
       "[Scenario01]\nScenarioName=\x8F\x49\x97\xB9\n"},
      {"player_files", std::string("\1\1\1") + FileContents("settings") + '\0' +
                           FileContents("keyConfig.ini") + '\0' +
                           ostrel_game::EncodeSave({.maxHitPoint = 900}) + '\0' +
                           "adead\nbself\ncinit\na12x\nb0\n"},
      {"png", EncodePng(SolidImage(5, 3, 0x80336699))},
      {"save", ostrel_game::EncodeSave({.maxHitPoint = 1290})},
      {"save_file", ostrel_game::EncodeSave({.characterLevel = {1, 2, 3}})},
      {"pack_lookup",
       "\x03\x07\x01\x02\x05"
       "あ漢data/x"},
      {"score",
       "tempo 90\nbar 3\ngrid 1/2\nreverb 2 damping=0.3\nvoice a koto pan=-0.5\n"
       "voice b taiko\npattern p\na | mp C4+E4 - ~D4 . {A4 (B4) Bb4!} . |\n"
       "a < x X f . . . . |\nb x .\nplay p*2 p\n"},
      {"system_config", FileContents("settings")},
      {"tuning", tools::ReadInput(fs::path(KESTAVAR_SOURCE_DIR) / "assets/data2/parameters.ini")},
      {"wave", tools::BuildWave(std::vector<std::int16_t>{1, -2, 3, -4}, 22050)},
      {"weapon_catalogue",
       "[ShotGun03]\nName=S\nAmmoMax=8\nReloadTime=45\nBulletNum=10\n"
       "GettableStageHard=2, 4,x\nGettableStageEasy=1 3\n[Special10]\nName=M\n"
       "[Special25]\nName=none\n"},
  };
}

}  // namespace

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, 1, "CORPUS", [](const tools::Arguments& arguments) {
    for (const auto& [reader, seed] : Seeds()) {
      // The first argument is the root of the corpus; beneath it each reader has a folder of its
      // own.
      const auto folder = std::filesystem::path(arguments[0]) / reader;
      // Does nothing when the folder exists, so the tool can run again over an existing corpus.
      std::filesystem::create_directories(folder);
      tools::WriteOutput(folder / "seed", seed);
    }
    // Unlike the readers above, this target gets many seeds in one folder, each named after the
    // map or conversation it holds.
    for (const auto& [stage, seed] : StageFileSeeds()) {
      const auto folder = std::filesystem::path(arguments[0]) / "stage_loads";
      std::filesystem::create_directories(folder);
      tools::WriteOutput(folder / stage, seed);
    }
    // One seed a stage, named by the stage's key.
    for (const auto& [stage, seed] : FieldSeeds()) {
      const auto folder = std::filesystem::path(arguments[0]) / "field_map";
      std::filesystem::create_directories(folder);
      tools::WriteOutput(folder / stage, seed);
    }
  });
}
