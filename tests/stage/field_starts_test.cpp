/*
 * Puts start codes into small maps and checks where the players' bodies end up. Join creates the
 * players, Serve packs the map texts where the loader can find them, and the field then moves the
 * bodies through the players vector that it shares with the fixture. A cell's high byte holds the
 * start: 2 is player 1's and 3 is player 2's, so 513 and 769 are those starts on chip 1.
 */
#include <gmock/gmock.h>

#include "actors/characters/create_character.h"
#include "stage/field/field_map.h"
#include "tests/actors/stage_actors.h"

namespace ostrel_game {
namespace {

using namespace test_support;

constexpr char kBase[] = "data/stage/starts.me4";
constexpr char kWave[] = "data/stage/starts_wave.me4";

/// The start codes of the maps, with the game's own characters.
class FieldStartsTest : public ::testing::Test, protected StageActors {
 protected:
  void Join(int count) {
    for (int player = 0; player < count; ++player) {
      const PlayerSetup setup{.character = static_cast<CharacterKind>(player), .level = 1};
      players.push_back(CreateCharacter(setup, player, Lent()));
      ASSERT_EQ(players.back()->Initialize(), S_OK);
    }
  }
  void Serve(const std::string& base, const std::string& wave) {
    WriteFile("maps.dat", tools::BuildPack({{kBase, base}, {kWave, wave}}));
    varnellibrary::AddPackFile("maps.dat");
  }
  platform::Vec2 At(int player) const { return players[player]->GetBody()->GetPositionPixels(); }

  // The field takes the address of players while the vector is still empty, so Join can fill it
  // later, but before Load places anyone.
  FieldMap field{world.get(), &players, nullptr, &objects, &effects};
};

TEST_F(FieldStartsTest, EachPlayerGoesToTheCentreOfItsStart) {
  Join(2);
  // Player 2's start comes first in reading order: the codes, not the order, say who goes where.
  Serve("1, 769, 1\n513, 1, 1", "0,0,0\n0,0,512");
  ASSERT_EQ(field.Load(kBase), S_OK);
  EXPECT_EQ(At(0), (platform::Vec2{32, 96}));
  EXPECT_EQ(At(1), (platform::Vec2{96, 32}));
  // An event map moves them again.
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  field.ExecuteNextEventMap();
  // Code 512 lies in column 2, row 1: 2 * 64 + 32 = 160 and 64 + 32 = 96. The wave holds no 768,
  // so player 2 keeps its place.
  EXPECT_EQ(At(0), (platform::Vec2{160, 96}));
  EXPECT_EQ(At(1), (platform::Vec2{96, 32}));
}

TEST_F(FieldStartsTest, AGameOfOneIgnoresTheSecondStart) {
  Join(1);
  Serve("769, 513", "768");
  ASSERT_EQ(field.Load(kBase), S_OK);
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  field.ExecuteNextEventMap();
  EXPECT_EQ(At(0), (platform::Vec2{96, 32}));
  EXPECT_EQ(players.size(), 1u);
}

TEST_F(FieldStartsTest, APlayerWhoIsDownStaysWhereItLies) {
  Join(2);
  Serve("513, 769, 1, 1", "0,0,512,768");
  ASSERT_EQ(field.Load(kBase), S_OK);
  players[1]->HitByEnemyAttack(1 << 30);
  Tick();
  ASSERT_EQ(players[1]->State(), CharacterState::Down);
  // Without the rule for fallen players, the 768 in column 3 would move this one to {224, 32}.
  const platform::Vec2 lying = At(1);
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  field.ExecuteNextEventMap();
  EXPECT_EQ(At(0), (platform::Vec2{160, 32}));
  EXPECT_EQ(At(1), lying);
}

}  // namespace
}  // namespace ostrel_game
