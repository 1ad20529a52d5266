#pragma once

#include <memory>
#include <string>

#include "actors/characters/character_base.h"
#include "stage/conversation/conversation_window.h"
#include "stage/game_mode_game_base.h"
#include "tests/frontend/menu_fixture.h"
#include "tests/stage/stage_fixture.h"

namespace test_support {

/// One of the six real stages, on its own maps, run frame by frame with both players on pads.
class ScriptTest : public MenuTest {
 protected:
  explicit ScriptTest(const RendererFactory& renderer = {});
  ~ScriptTest() override;

  /// Builds and initialises the stage behind the shut doors, as a menu starts it, and lets the
  /// doors settle.
  template <class Stage>
  Stage& Begin(bool twoPlayers = false, bool backToTitle = false) {
    ShutDoors();
    auto stage = std::make_shared<Stage>(
        *device, ostrel_game::StageSetup{.difficulty = difficulty,
                                         .player1 = {ostrel_game::CharacterKind::Kappa},
                                         .twoPlayers = twoPlayers,
                                         .maxHitPoint = 1000,
                                         .player2 = {ostrel_game::CharacterKind::Yuko},
                                         .backToTitle = backToTitle});
    EXPECT_EQ(stage->Init(), S_OK);
    stage_ = stage;
    Enter(stage);
    return *stage;
  }
  static void ShutDoors();
  ostrel_game::GameModeGameBase& Stage() const { return *stage_; }
  ostrel_game::CharacterBase& Player(int index) const { return *stage_->GetPlayers().at(index); }

  /// Player 1 holds `Bom`, which reads a line a frame, until the conversation has closed.
  void ReadThrough(const ostrel_game::ConversationWindow& conversation);
  /// Removes every enemy group and spawner of the field, as if the players had beaten them.
  void ClearField() const;
  /// Puts every player down and waits until the game-over menu takes input.
  void GameOver();
  /// Chooses retry in the pause menu (or the game-over menu, when the game is over) and waits
  /// until the stage has loaded again.
  void Retry();
  /// Frames until the stage leaves for another mode, at most `limit`.
  void RunUntilLeft(int limit = 400);
  bool Left() const { return Current<ostrel_game::GameModeGameBase>() == nullptr; }

  RecordingExits exits;
  /// The difficulty that `Begin` starts the stage at: Normal unless a test says otherwise.
  std::int32_t difficulty = 1;

 private:
  std::shared_ptr<ostrel_game::GameModeGameBase> stage_;
};

}  // namespace test_support
