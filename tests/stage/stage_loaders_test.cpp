// What each stage's loader reads: a stage none of whose files may be missing.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/pack_files.h"
#include "frontend/stage_starter.h"
#include "stage/game_mode_game_base.h"
#include "tests/stage/script_fixture.h"
#include "tools/pack_writer.h"

namespace ostrel_game {
namespace {

using namespace test_support;

struct DamagedFile {
  /// Of the main menu's scenario select: 0 for stage 1.
  std::int32_t scenario;
  const char* path;
};

void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.path; }

class StageLoaderTest : public ScriptTest, public ::testing::WithParamInterface<DamagedFile> {
 protected:
  /// Puts a pack in front of the game's own in which `path` holds bytes no reader takes.
  void Damage(const std::string& path) {
    WriteFile("damaged.dat", tools::BuildPack({{path, "not what it should be"}}));
    varnellibrary::AddPackFile("damaged.dat");
    auto& packs = varnellibrary::PackFileList();
    std::rotate(packs.begin(), packs.end() - 1, packs.end());
  }
};

TEST_P(StageLoaderTest, AStageWhoseMusicPicturesOrConversationsCannotBeReadDoesNotStart) {
  Damage(GetParam().path);
  const PendingMode stage = BuildStage(GetParam().scenario, *device, {});
  ASSERT_TRUE(stage);
  // Every stage starts from the game's own packs (the stage tests), and only its loader reads
  // the file damaged here.
  EXPECT_EQ(stage.init(), E_FAIL);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageLoaderTest,
                         ::testing::Values(DamagedFile{0, "data/texture/prolog_text.png"},
                                           DamagedFile{0, "data2/stage/stage01_conv_end.dat"},
                                           DamagedFile{1, "data/sound/bgm_stage2.wav"},
                                           DamagedFile{2, "data/sound/bgm_stage3_boss.wav"},
                                           DamagedFile{2, "data/stage/stage03_conv_end.dat"},
                                           DamagedFile{3, "data/stage/stage04_conv_end.dat"},
                                           DamagedFile{4, "data/stage/stage05_conv_begin.dat"},
                                           DamagedFile{5,
                                                       "data/stage/stage06_conv_afterboss.dat"}));

}  // namespace
}  // namespace ostrel_game
