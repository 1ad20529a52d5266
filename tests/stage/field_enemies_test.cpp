/*
 * Loads small maps into a FieldMap joined to enemy lists and checks which groups and spawners
 * appear, and where. A base map places its enemies during Load, while an event map waits for
 * ExecuteNextEventMap. A map number is 256 times an object code plus the ground's kind, and cells
 * are 64 pixels wide, so column c has its centre at 64c + 32.
 */
#include <gmock/gmock.h>

#include <map>

#include "actors/enemies/general_enemy.h"
#include "actors/enemies/medamas_ubordinate_enemy.h"
#include "actors/enemies/snow_slave_enemy.h"
#include "engine/pack_files.h"
#include "stage/field/field_map.h"
#include "tests/actors/enemy_stage.h"

namespace ostrel_game {
namespace {

using namespace test_support;

constexpr char kBase[] = "data/stage/test_enemies_base.me4";
constexpr char kWave[] = "data/stage/test_enemies_wave.me4";

/// A field over the stage's real enemies, with small maps of its own.
class FieldEnemiesTest : public ::testing::Test, protected EnemyStage {
 protected:
  void Serve(const std::map<std::string, std::string>& maps) {
    std::vector<tools::PackedFile> files;
    for (const auto& [name, text] : maps) files.push_back({name, text});
    WriteFile("maps.dat", tools::BuildPack(files));
    varnellibrary::AddPackFile("maps.dat");
  }
  /// What each group is, by its leader: the type and the number of enemies, in the list's order.
  std::vector<std::pair<std::string, std::size_t>> Groups() const {
    std::vector<std::pair<std::string, std::size_t>> groups;
    for (const auto& group : enemies.Groups()) {
      // Members leaves the leader out, hence the one added below. A null leader fails every cast
      // and, like an unknown type, yields "?".
      const EnemyBase* leader = group->GetLeader().get();
      const auto* snow = dynamic_cast<const SnowSlaveEnemy*>(leader);
      const std::string kind = dynamic_cast<const GeneralEnemy*>(leader)             ? "general"
                               : dynamic_cast<const MedamasUbordinateEnemy*>(leader) ? "eye"
                               : snow && snow->Variant() == 0                        ? "burst"
                               : snow                                                ? "fan"
                                                                                     : "?";
      groups.emplace_back(kind, 1 + group->Members().size());
    }
    return groups;
  }

  FieldMap field{world.get(), &players, &enemies, &objects, &effects};
};

TEST_F(FieldEnemiesTest, TheMapsPlaceEachEnemyGroupAndSpawnerAtItsCellCentre) {
  // Codes 4, 6, 7, 9 and 10 on ground of kind 1, and the same in a wave over an empty field.
  Serve({{kBase, "1025, 1, 1537\n1, 1793, 1\n2305, 1, 2561"},
         {kWave, "0,\t2560,\t0\n1024,\t0,\t1792\n0,\t1536,\t2304"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  using testing::Pair;
  // 1025 is 4 * 256 + 1, a general enemy with two members. Codes 6, 9 and 10 give the eye, burst
  // and fan, and code 7 the spawner in the middle cell. The groups follow the reading order of the
  // cells.
  EXPECT_THAT(Groups(), testing::ElementsAre(Pair("general", 3), Pair("eye", 1), Pair("burst", 1),
                                             Pair("fan", 1)));
  EXPECT_EQ(enemies.Groups().front()->GetLeader()->Position().x, 32.0f);
  EXPECT_EQ(enemies.Groups().back()->GetLeader()->Position().x, 160.0f);
  EXPECT_EQ(enemies.Groups().back()->GetLeader()->Position().y, 160.0f);
  ASSERT_EQ(enemies.SpawnObjects().size(), 1u);
  EXPECT_EQ(enemies.SpawnObjects().front()->Position().x, 96.0f);
  EXPECT_EQ(enemies.SpawnObjects().front()->Position().y, 96.0f);
  // The groups hold 3 + 1 + 1 + 1 = 6 enemies; the spawner accounts for the seventh.
  EXPECT_EQ(enemies.CountLiveEnemies(), 7u);

  // Clear removes the spawner as well as the groups, so what is counted next comes from the wave
  // alone.
  enemies.Clear();
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  field.ExecuteNextEventMap();
  EXPECT_THAT(Groups(), testing::ElementsAre(Pair("fan", 1), Pair("general", 3), Pair("eye", 1),
                                             Pair("burst", 1)));
  EXPECT_EQ(enemies.SpawnObjects().size(), 1u);
}

TEST_F(FieldEnemiesTest, AWaveLeavesOutWhatLiesOnNoCellOfTheBaseMap) {
  // A base map of two rows, the second shorter; the wave places a group in each corner of 3x3.
  Serve({{kBase, "1, 1, 1\n1, 1"}, {kWave, "1024,\t0,\t1024\n0,\t0,\t1024\n1024,\t0,\t1792"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  field.ExecuteNextEventMap();
  std::vector<platform::Vec2> leaders;
  for (const auto& group : enemies.Groups()) leaders.push_back(group->GetLeader()->Position());
  // Base row 1 has two cells and there is no row 2, so the groups at (2, 1) and (0, 2) and the
  // spawner at (2, 2) are dropped, while both groups of row 0 stay.
  EXPECT_THAT(leaders, testing::ElementsAre(platform::Vec2{32, 32}, platform::Vec2{160, 32}));
  EXPECT_TRUE(enemies.SpawnObjects().empty());
}

}  // namespace
}  // namespace ostrel_game
