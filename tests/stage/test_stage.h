#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/door_transition.h"
#include "stage/game_mode_game_base.h"

namespace test_support {

/// A stage whose script, loader and overlay do what a test tells them.
class TestStage : public ostrel_game::GameModeGameBase {
 public:
  struct Options {
    bool twoPlayers = false;
    std::int32_t stage = 1;
    bool backToTitle = false;
    std::string baseMap;
    std::int32_t maxHitPoint = 1000;
    std::int32_t difficulty = 1;
    ostrel_game::PlayerSetup player1{ostrel_game::CharacterKind::Kappa};
    ostrel_game::PlayerSetup player2{ostrel_game::CharacterKind::Yuko};
  };

  TestStage(platform::GraphicsDevice& device, const Options& options)
      : GameModeGameBase(device, {.stage = options.stage,
                                  .baseMap = options.baseMap,
                                  .difficulty = options.difficulty,
                                  .player1 = options.player1,
                                  .twoPlayers = options.twoPlayers,
                                  .maxHitPoint = options.maxHitPoint,
                                  .player2 = options.player2,
                                  .backToTitle = options.backToTitle}) {}

  using GameModeGameBase::SetBossCheckpoint;
  using GameModeGameBase::SetWorldFrozen;

  /// By default 0: the stage is never cleared.
  std::function<int()> script;
  /// By default the loader only opens the doors, as the loaders of stages 2 to 6 do.
  std::function<HResult()> loader;
  std::function<void(platform::SpriteBatch&)> overlay;
  int scriptCalls = 0;
  int loads = 0;

 protected:
  int UpdateStageScript() override {
    ++scriptCalls;
    return script ? script() : 0;
  }
  [[nodiscard]] HResult LoadStage() override {
    ++loads;
    if (loader) return loader();
    ostrel_game::OpenDoors();
    return S_OK;
  }
  void DrawStageOverlay(platform::SpriteBatch& sprite) override {
    if (overlay) overlay(sprite);
  }
};

}  // namespace test_support
