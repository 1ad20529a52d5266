// Writes one valid file for each reader, for its fuzz target to start from.
#include <map>

#include "app/system_config.h"
#include "engine/input/key_config.h"
#include "frontend/save/save_codec.h"
#include "tests/support/fixtures.h"
#include "tools/tool_main.h"
#include "tools/wave_writer.h"

namespace {

using namespace test_support;

std::map<std::string, std::string> Seeds() {
  const ScratchDirectory directory;
  ostrel_game::CreateDefaultKeyConfig();
  ostrel_game::SystemConfig::Load("settings");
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
      const auto folder = std::filesystem::path(arguments[0]) / reader;
      std::filesystem::create_directories(folder);
      tools::WriteOutput(folder / "seed", seed);
    }
  });
}
