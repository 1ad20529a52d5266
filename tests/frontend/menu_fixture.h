#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/input/logical_key.h"
#include "engine/texture_manager.h"
#include "tests/support/headless_game.h"
#include "tests/support/input_devices.h"

namespace test_support {

/// Runs one front-end mode at a time as the game manager would, with both players on pads.
class MenuTest : public ::testing::Test, protected HeadlessGame {
 protected:
  explicit MenuTest(const RendererFactory& renderer = {});
  ~MenuTest() override;

  /// Makes `mode` the current one, as its builder would after its `Init`.
  void Enter(ModePtr mode);
  template <class Mode>
  Mode* Current() const {
    return dynamic_cast<Mode*>(current_.get());
  }
  bool Ended() const { return !current_; }

  /// Reads the pads, updates the mode and moves the doors; false once the game has ended.
  bool Frame();
  void Frames(int count);
  /// Until the doors rest, at most `limit` frames.
  void SettleDoors(int limit = 40);

  void Hold(ostrel_game::LogicalKey key, int player, bool down);
  /// Down for one frame, then up for the next.
  void Tap(ostrel_game::LogicalKey key, int player = 0);

  DrawnSprites Drawn();
  /// The sprites drawn from the picture of the packs at `path`.
  static std::vector<platform::testing::DrawnSprite> Of(const DrawnSprites& sprites,
                                                        const std::string& path);
  /// How many of the mode's sounds at `path` play.
  static int Playing(const std::string& path);
  static void StopAllSounds();

  /// Whether the main menu now shown reads player 2: in its character select, player 2's keys
  /// move a cursor only in a menu for two.
  bool MainMenuReadsPlayer2();

  platform::Font font{{92, 700, "MS UI Gothic"}};

 private:
  std::optional<InputDevices> devices_;
  ModePtr current_;
};

}  // namespace test_support
