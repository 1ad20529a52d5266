// Linked into every suite: each test starts on the program-wide state of a game just started, so a
// suite passes whole and in any order just as its tests pass one process each.
#include <gtest/gtest.h>

#include <random>

#include "actors/enemies/medama_enemy.h"
#include "app/display_settings.h"
#include "app/door_transition.h"
#include "app/globals.h"
#include "app/loading_screen.h"
#include "app/stage_exits.h"
#include "app/system_config.h"
#include "engine/input/key_config.h"
#include "engine/pack_files.h"
#include "engine/random.h"
#include "engine/resource_managers.h"
#include "frontend/difficulty_window.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/save/user_data.h"
#include "stage/conversation/conversation_window.h"
#include "stage/stage_menus.h"

namespace test_support {
namespace {

using namespace ostrel_game;

/// Every global of the game that a run changes, back to its value at the start of a run. State
/// that a run only ever reads in (the tuning file, the weapon catalogue) stays as it was read.
void StartAsAFreshRun() {
  // The conversations' fonts and portraits, then every picture and sound, with every handle that
  // holds one, static ones too.
  ConversationWindow::ReleaseResources();
  ReleaseResourceManagers();
  varnellibrary::PackFileList().clear();
  varnellibrary::ForgetFileProblems();
  RandomUnit::Seed(std::mt19937::default_seed);

  MainWindow = nullptr;
  MainDevice = nullptr;
  MainSprite = nullptr;
  MainStageExits = nullptr;
  PresentRect = {};
  WindowActive = false;
  QuitRequested = false;
  EndsInFailure = false;
  DisplaySettings = {};
  DoorTransition = {};
  LoadingScreenActive = false;
  LoadingWheelAngle = 0;
  ConfiguredKeySets = {};
  ActiveKeySets = {};
  SystemConfig::ForgetInstance();

  MedamaEnemy::ResetForNewRun();
  MenuPinwheelAngle = 0;

  DifficultyWindow::ResetForNewRun();
  GameModeMainMenu::ResetForNewRun();
  ForgetUserData();
}

class FreshRun : public ::testing::EmptyTestEventListener {
  // Before the test's fixture is made, which may set some of these itself.
  void OnTestStart(const ::testing::TestInfo&) override { StartAsAFreshRun(); }
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  return true;
}();

}  // namespace
}  // namespace test_support
