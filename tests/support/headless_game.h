#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "engine/sound_manager.h"
#include "frontend/kestavar_content.h"
#include "platform/testing/debug_capture.h"
#include "platform/testing/fake_system.h"
#include "platform/testing/scripted_message_boxes.h"
#include "tests/support/fixtures.h"

namespace test_support {

using ModePtr = std::shared_ptr<ostrel_game::GameModeBase>;
using DrawnSprites = std::vector<platform::testing::DrawnSprite>;
/// Makes the renderer of a `HeadlessGame`, which must record every sprite into `recording`.
using RendererFactory =
    std::function<std::unique_ptr<platform::Renderer>(platform::testing::Recording& recording)>;

/// A mode that does what a test tells it to; by default it stays and draws nothing.
struct TestMode : ostrel_game::GameModeBase {
  ~TestMode() override {
    if (onDestroy) onDestroy();
  }
  ModePtr Update() override {
    ++updates;
    return onUpdate ? onUpdate() : shared_from_this();
  }
  void Draw(platform::SpriteBatch& sprite, platform::Font& font) override {
    ++draws;
    if (onDraw) onDraw(sprite, font);
  }

  std::function<ModePtr()> onUpdate;
  std::function<void(platform::SpriteBatch&, platform::Font&)> onDraw;
  std::function<void()> onDestroy;
  int updates = 0;
  int draws = 0;
};

struct TestContent : ostrel_game::GameContent {
  ModePtr CreateFirstMode(platform::GraphicsDevice&) override { return firstMode; }
  [[nodiscard]] HResult LoadWeaponTextures() override {
    steps.push_back("load weapons");
    return onLoadWeapons ? onLoadWeapons() : S_OK;
  }
  void ReleaseWeaponTextures() override { steps.push_back("release weapons"); }
  [[nodiscard]] HResult LoadResources(ostrel_game::GameModeBase&) override {
    steps.push_back("load first mode");
    return onLoad ? onLoad() : S_OK;
  }
  [[nodiscard]] HResult SaveProgress() override {
    ++saves;
    return saveResult;
  }

  // Each exit gives `exit`, and remembers what it was asked.
  ModePtr BuildTitle(platform::GraphicsDevice&) override { return Exit("title"); }
  ModePtr BuildMainMenu(platform::GraphicsDevice&, bool twoPlayers) override {
    return Exit(twoPlayers ? "main menu for two" : "main menu for one");
  }
  ModePtr BuildResult(platform::GraphicsDevice&, bool, const ostrel_game::StageResult&) override {
    return Exit("result");
  }
  ModePtr BuildEnding(platform::GraphicsDevice&, bool, const ostrel_game::StageResult&) override {
    return Exit("ending");
  }
  ModePtr Exit(const std::string& name) {
    steps.push_back(name);
    return exit;
  }

  std::shared_ptr<TestMode> firstMode = std::make_shared<TestMode>();
  std::function<HResult()> onLoadWeapons;
  std::function<HResult()> onLoad;
  ModePtr exit = std::make_shared<TestMode>();
  std::vector<std::string> steps;
  int saves = 0;
  HResult saveResult = S_OK;
};

/// A fake machine with the game's real packs, in a scratch directory that holds a key
/// configuration, and with the shell's globals as at the start of a run.
struct HeadlessMachine {
  HeadlessMachine();

  ScratchDirectory directory;
  platform::testing::DebugCapture debug;
  platform::testing::ScriptedMessageBoxes boxes;
  platform::testing::FakeSystem system;
};

/// The same with a device, and with pictures and sounds ready to load.
struct HeadlessGame : HeadlessMachine {
  /// Draws with `renderer`, or only records without one.
  explicit HeadlessGame(const RendererFactory& renderer = {});
  ~HeadlessGame();

  /// Builds and initialises `manager`, which also sets `MainSprite` and `MainDevice`.
  [[nodiscard]] HResult Start(ostrel_game::GameContent& with);
  [[nodiscard]] HResult Start() { return Start(content); }
  /// Runs `draw` as one frame and returns what it drew.
  DrawnSprites Record(const std::function<void()>& draw);

  platform::testing::FakeWindow window;
  std::shared_ptr<platform::GraphicsDevice> device;
  TestContent content;
  /// The game's own content. Declared before `manager`, which calls it until it goes.
  ostrel_game::KestavarContent kestavar;
  std::optional<ostrel_game::GameManager> manager;
};

int PlayingVoices(const platform::Sound& sound);
int PlayingVoices(const ostrel_game::SoundHandle& sound);

}  // namespace test_support
