/*
 * Builds the world each stage test runs in: a generated map packed into "room.dat", recording
 * exits for the screens a stage leaves for, and a stage that is initialised before it is entered.
 * The fixture shares ownership of the stage, so its state can still be read after it has left.
 */
#include "tests/stage/stage_fixture.h"

#include <string>

#include "app/globals.h"
#include "engine/pack_files.h"

namespace test_support {
namespace {

/// A room of 16 by 12 cells closed by walls, with the two starts.
std::string Room() {
  constexpr int kColumns = 16;
  constexpr int kRows = 12;
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const bool wall = row == 0 || column == 0 || row == kRows - 1 || column == kColumns - 1;
      // Cells are written as high * 256 + low, so a wall is 1 * 256 + 1 and the starts are 513 and
      // 769.
      int cell = wall ? 257 : 1;
      if (row == 8 && column == 4) cell = 2 * 256 + 1;
      if (row == 8 && column == 10) cell = 3 * 256 + 1;
      text += (column ? ", " : "") + std::to_string(cell);
    }
    text += "\n";
  }
  return text;
}

}  // namespace

StageTest::StageTest() {
  WriteFile("room.dat", tools::BuildPack({{kRoom, Room()}}));
  varnellibrary::AddPackFile("room.dat");
  ostrel_game::MainStageExits = &exits;
}

// The stage is released while the global still points at the exits.
StageTest::~StageTest() {
  stage_.reset();
  ostrel_game::MainStageExits = nullptr;
}

TestStage& StageTest::Begin(TestStage::Options options) {
  if (options.baseMap.empty()) options.baseMap = kRoom;
  stage_ = std::make_shared<TestStage>(*device, options);
  EXPECT_EQ(stage_->Init(), S_OK);
  Enter(stage_);
  return *stage_;
}

void StageTest::KnockDown(int player) const { Player(player).HitByEnemyAttack(1 << 30); }

bool StageTest::Left() const { return Current<TestStage>() == nullptr; }

void StageTest::RunUntilLeft(int limit) {
  for (int i = 0; i < limit && !Left(); ++i) Frame();
}

}  // namespace test_support
