#pragma once

#include <functional>

#include "engine/sound_manager.h"
#include "stage/game_mode_game_base.h"

namespace test_support {

/// Stage 1's field, waves and music under a script of its own: each wave follows once the field
/// is clear, with no conversations, and the players have 20,000 hit points; the stage is cleared
/// once the last wave is. For trying the in-stage mode with one or two players, in the scenes tool
/// and the benchmarks.
class StageScene final : public ostrel_game::GameModeGameBase {
 public:
  StageScene(platform::GraphicsDevice& device, bool twoPlayers);

  /// Runs at the start of every play frame's script.
  std::function<void()> everyFrame;

 private:
  int UpdateStageScript() override;
  [[nodiscard]] HResult LoadStage() override;

  ostrel_game::SoundHandle music_;
  int wavesLeft_ = 0;
};

}  // namespace test_support
