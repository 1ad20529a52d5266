#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/characters/character_base.h"
#include "app/stage_exits.h"
#include "frontend/save/stage_result.h"
#include "tests/frontend/menu_fixture.h"
#include "tests/stage/test_stage.h"

namespace test_support {

/// The screens a stage leaves for, as names, with what each was given.
struct RecordingExits : ostrel_game::StageExits {
  ModePtr BuildTitle(platform::GraphicsDevice&) override { return Exit("title"); }
  ModePtr BuildMainMenu(platform::GraphicsDevice&, bool twoPlayers) override {
    return Exit(twoPlayers ? "main menu for two" : "main menu for one");
  }
  ModePtr BuildResult(platform::GraphicsDevice&, bool,
                      const ostrel_game::StageResult& given) override {
    result = given;
    return Exit("result");
  }
  ModePtr BuildEnding(platform::GraphicsDevice&, bool,
                      const ostrel_game::StageResult& given) override {
    result = given;
    return Exit("ending");
  }
  ModePtr Exit(const std::string& name) {
    built.push_back(name);
    return next;
  }
  std::vector<std::string> built;
  std::optional<ostrel_game::StageResult> result;
  /// None makes the screen fail to build.
  ModePtr next = std::make_shared<TestMode>();
};

/// A stage on a small closed room of its own, run frame by frame with both players on pads.
class StageTest : public MenuTest {
 protected:
  /// Player 1 starts at the middle of cell (4, 8), player 2 at (10, 8).
  static constexpr const char* kRoom = "data/stage/test_room.me4";
  static constexpr float kStart1X = 4 * 64 + 32;
  static constexpr float kStart2X = 10 * 64 + 32;
  static constexpr float kStartY = 8 * 64 + 32;

  StageTest();
  ~StageTest() override;

  /// Builds and initialises a stage on the room, and lets its doors open.
  TestStage& Begin(TestStage::Options options = {});
  TestStage& Stage() const { return *stage_; }
  ostrel_game::CharacterBase& Player(int index) const { return *stage_->GetPlayers().at(index); }
  /// Takes all of the player's hit points; the player goes down in the next world tick.
  void KnockDown(int player) const;
  /// Frames until the stage leaves for another mode, at most `limit`.
  void RunUntilLeft(int limit = 60);
  bool Left() const;

  RecordingExits exits;

 private:
  std::shared_ptr<TestStage> stage_;
};

}  // namespace test_support
