#include <gmock/gmock.h>

#include <algorithm>

#include "actors/items/items.h"
#include "actors/items/object_manager.h"
#include "actors/weapons/weapon_catalogue.h"
#include "app/stage_exits.h"
#include "frontend/game_mode_main_menu.h"
#include "frontend/game_mode_result.h"
#include "frontend/save/save_codec.h"
#include "frontend/save/user_data.h"
#include "stage/scripts/game_mode_game_stage01.h"
#include "tests/stage/script_fixture.h"

// Stage 1 played to its end, with the game's own screens after it: what the players won there
// reaches the result screen, "save.dat" and the main menu.
namespace ostrel_game {
namespace {

using namespace test_support;
using enum LogicalKey;
using Progress = UserData::OstrelParameters;

constexpr int kNormal = 1;

class StageClearTest : public ScriptTest {
 protected:
  StageClearTest() { MainStageExits = &kestavar; }

  /// Through the prologue and the first conversation, to the first wave.
  GameModeGameStage01& Play() {
    auto& stage = Begin<GameModeGameStage01>(false, true);
    Hold(Bom, 0, true);
    for (int i = 0; i < 400 && stage.ScriptState() == 0; ++i) Frame();
    Hold(Bom, 0, false);
    ReadThrough(stage.BeginConversation());
    return stage;
  }
  /// Beats every wave, then reads the last conversation.
  void BeatTheWaves(GameModeGameStage01& stage) {
    for (int i = 0; i < 10 && stage.ScriptState() != 5; ++i) {
      ClearField();
      Frame();
    }
    ASSERT_EQ(stage.ScriptState(), 5);
    ReadThrough(stage.EndConversation());
  }
  /// Decides on the result screen and waits for the main menu.
  void GoOn() {
    Tap(Decision);
    for (int i = 0; i < 40 && !Current<GameModeMainMenu>(); ++i) Frame();
    ASSERT_TRUE(Current<GameModeMainMenu>());
  }
};

TEST_F(StageClearTest, TheWeaponItemsPickedUpBecomeAwardsThatTheSaveAndTheMainMenuKeep) {
  GetUserData() = {};
  GameModeGameStage01& stage = Play();
  // Three weapon items where player 1 stands, picked up on the next tick.
  const platform::Vec2 at = Player(0).GetBody()->GetPositionPixels();
  for (int i = 0; i < 3; ++i) stage.Objects().Add(std::make_shared<WeaponItem>(), at.x, at.y, 0);
  Frames(2);
  ASSERT_EQ(Player(0).WeaponItemCount(), 3);
  BeatTheWaves(stage);
  RunUntilLeft();

  const auto* result = Current<GameModeResult>();
  ASSERT_TRUE(result) << "the result screen follows the stage end";
  const std::vector<WeaponInfo> awards = result->Awards();
  ASSERT_EQ(awards.size(), 3u);
  const std::vector<WeaponInfo> candidates =
      FindObtainableWeapons(GetWeaponCatalogue(), 1, kNormal);
  for (const WeaponInfo& award : awards) {
    EXPECT_TRUE(std::any_of(
        candidates.begin(), candidates.end(),
        [&](const WeaponInfo& c) { return c.kind == award.kind && c.number == award.number; }))
        << award.name << " cannot be won on stage 1";
  }
  EXPECT_FALSE(GetUserData().scenarioCleared[0][kNormal]) << "nothing is recorded before Decision";

  GoOn();
  Progress saved;
  ASSERT_TRUE(DecodeSave(FileContents("save.dat"), saved));
  for (const WeaponInfo& award : awards) {
    EXPECT_TRUE(saved.weaponObtained[static_cast<int>(award.kind)][award.number]) << award.name;
  }
  EXPECT_THAT(saved.scenarioCleared[0], ::testing::ElementsAre(false, true, false, false, false));
  EXPECT_TRUE(saved.scenarioOpen[1]);
  EXPECT_FALSE(saved.scenarioOpen[2]);

  // The scenario select now goes as far as the second scenario, and no further.
  auto& menu = *Current<GameModeMainMenu>();
  for (int i = 0; i < 3 && menu.PanelCursor() != 2; ++i) Tap(ButtonRight);
  Tap(Decision);
  ASSERT_EQ(menu.Screen(), MainMenuScreen::ScenarioSelect);
  Tap(ButtonDown);
  Tap(ButtonDown);
  EXPECT_EQ(menu.ScenarioCursor(), 1);
}

}  // namespace
}  // namespace ostrel_game
