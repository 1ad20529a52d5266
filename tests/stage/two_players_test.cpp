// What a stage does with the second player where it treats both alike, and where it does not:
// the weapon items both pick up count for the result, but only player 1 reads a conversation on.
#include <gmock/gmock.h>

#include <utility>

#include "actors/items/items.h"
#include "actors/items/object_manager.h"
#include "stage/scripts/game_mode_game_stage03.h"
#include "tests/stage/script_fixture.h"
#include "tests/stage/stage_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using enum LogicalKey;

class TwoPlayerStageTest : public StageTest {
 protected:
  /// `count` weapon items where the player stands, picked up on the next tick.
  void DropWeaponItems(int player, int count) {
    const platform::Vec2 at = Player(player).GetBody()->GetPositionPixels();
    for (int i = 0; i < count; ++i) {
      Stage().Objects().Add(std::make_shared<WeaponItem>(), at.x, at.y, 0);
    }
  }
};

TEST_F(TwoPlayerStageTest, TheResultCountsTheWeaponItemsThatEitherPlayerPickedUp) {
  struct Case {
    int first;
    int second;
  };
  for (const Case c : {Case{3, 0}, Case{0, 2}, Case{1, 2}}) {
    SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
    exits = {};
    TestStage& stage = Begin({.twoPlayers = true, .stage = 2});
    DropWeaponItems(0, c.first);
    DropWeaponItems(1, c.second);
    Frames(2);
    ASSERT_EQ(Player(0).WeaponItemCount(), c.first);
    ASSERT_EQ(Player(1).WeaponItemCount(), c.second);
    stage.script = [] { return 1; };
    RunUntilLeft(400);
    ASSERT_TRUE(exits.result);
    EXPECT_EQ(exits.result->weaponItemCount, c.first + c.second);
    EXPECT_EQ(exits.result->stage, 2);
  }
}

class ConversationKeysTest : public ScriptTest {};

TEST_F(ConversationKeysTest, OnlyPlayer1ReadsAConversationOnEvenWithTwoPlayers) {
  auto& stage = Begin<GameModeGameStage03>(true);
  const ConversationWindow& conversation = stage.BeginConversation();
  Frames(30);
  ASSERT_FALSE(conversation.IsFinished());
  const auto where = [&] { return std::pair(conversation.EntryIndex(), conversation.LineIndex()); };
  const auto at = where();
  for (int i = 0; i < 10; ++i) Tap(Decision, 1);
  Hold(Bom, 1, true);
  Frames(60);
  Hold(Bom, 1, false);
  EXPECT_EQ(where(), at) << "player 2's keys read nothing on";
  EXPECT_FALSE(conversation.IsClosing());
  for (int i = 0; i < 3; ++i) Tap(Decision, 0);
  EXPECT_NE(where(), at) << "player 1's do";
  ReadThrough(conversation);
}

}  // namespace
}  // namespace ostrel_game
