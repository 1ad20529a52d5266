// The maps of the six stages, read from the built packs as the game reads them, played through
// wave by wave as their stage scripts run them.
#include <gmock/gmock.h>

#include <deque>
#include <optional>
#include <set>

#include "engine/pack_files.h"
#include "platform/image.h"
#include "stage/field/map_file.h"
#include "stage/hud/stage_view.h"
#include "tests/support/fixtures.h"

namespace ostrel_game {
namespace {

using Cells = std::vector<std::vector<MapCell>>;
using Place = std::pair<int, int>;  // row, column
namespace Code = MapObjectCode;

// One row of the table that drives the stage tests. `bossMap` is an index into `eventMaps`, not a
// map number: the 2 of stage 3 picks stage03_ev04.me4, and the 0 of stage 6 picks
// stage06_ev02.me4.
struct Stage {
  int number;
  std::string baseMap;
  /// In the order in which the script executes them.
  std::vector<std::string> eventMaps;
  /// The event map whose first marker is where the boss appears, if the stage has a boss.
  std::optional<std::size_t> bossMap;
};

const Stage kStages[] = {
    {1,
     "data/stage/stage01_ev01.me4",
     {"data/stage/stage01_ev02.me4", "data/stage/stage01_ev03.me4"},
     {}},
    {2, "data/stage/stage02_ev01.me4", {"data/stage/stage02_ev02.me4"}, {}},
    {3,
     "data/stage/stage03_ev01.me4",
     {"data/stage/stage03_ev02.me4", "data/stage/stage03_ev03.me4", "data/stage/stage03_ev04.me4"},
     2},
    {4,
     "data2/stage/stage04_ev01.me4",
     {"data/stage/stage04_ev02.me4", "data/stage/stage04_ev03.me4"},
     {}},
    {5, "data2/stage/stage05_ev01.me4", {}, {}},
    {6, "data/stage/stage06_ev01.me4", {"data/stage/stage06_ev02.me4"}, 0},
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the stage in failure
// messages instead of dumping the bytes of the struct.
void PrintTo(const Stage& stage, std::ostream* out) { *out << "stage " << stage.number; }

bool IsEnemy(int code) {
  return code == Code::GeneralGroup || code == Code::SubordinateGroup ||
         code == Code::SpawnObject || code == Code::SnowBurstGroup || code == Code::SnowFanGroup;
}
bool IsMarker(int code) { return code == Code::Marker || code == Code::BossMarker; }
bool IsStart(int code) { return code == Code::Player1Start || code == Code::Player2Start; }

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// load the test therefore goes on, with whatever cells the file object yields.
Cells ReadMap(const std::string& path, MapFileKind kind) {
  varnellibrary::LoadedFile file;
  EXPECT_EQ(varnellibrary::LoadFileFromPacks(path, file), S_OK) << path;
  return ReadMapCells(file.Bytes(), kind);
}

/// Every cell with an object, and its code.
std::map<Place, int> Objects(const Cells& cells) {
  // The keys sort by row and then by column, so iterating over the result visits the map in
  // reading order. The boss test depends on this to find the first marker.
  std::map<Place, int> objects;
  for (int r = 0; r < static_cast<int>(cells.size()); ++r) {
    for (int c = 0; c < static_cast<int>(cells[r].size()); ++c) {
      if (const int code = ObjectCodeOf(cells[r][c]); code != 0) objects[{r, c}] = code;
    }
  }
  return objects;
}

std::set<Place> WithCode(const std::map<Place, int>& objects, int code) {
  std::set<Place> places;
  for (const auto& [place, found] : objects) {
    if (found == code) places.insert(place);
  }
  return places;
}

/// The field as it stands during one wave: the base map's walls and that wave's barriers.
class Field {
 public:
  // Keeps a reference to the cells, so they must outlive the field; a temporary must not be
  // passed. The walls are collected once and hold for all waves, while the barriers start out
  // empty.
  explicit Field(const Cells& base)
      : base_(base), walls_(WithCode(Objects(base), Code::InvisibleWall)) {}

  // Replaces the barriers of the wave before instead of adding to them.
  void SetBarriers(std::set<Place> barriers) { barriers_ = std::move(barriers); }

  bool IsInside(const Place& place) const {
    const auto [r, c] = place;
    // The row is checked before it is used as an index, and the column against the length of that
    // very row.
    return r >= 0 && r < static_cast<int>(base_.size()) && c >= 0 &&
           c < static_cast<int>(base_[r].size());
  }
  bool IsBlocked(const Place& place) const {
    return walls_.contains(place) || barriers_.contains(place);
  }

  /// Where one can walk from `starts`; sets `leaks` when a walk leaves the map.
  std::set<Place> Reach(const std::set<Place>& starts, bool* leaks = nullptr) const {
    // A breadth-first search. A place is marked as reached when it is queued, not when it is taken
    // out, so none is queued twice. Starts that lie in a wall or barrier are dropped, and if none
    // is left the result is empty.
    std::set<Place> reached;
    std::deque<Place> queue;
    for (const Place& start : starts) {
      if (!IsBlocked(start) && reached.insert(start).second) queue.push_back(start);
    }
    while (!queue.empty()) {
      const auto [r, c] = queue.front();
      queue.pop_front();
      // Steps go in four directions and not diagonally, so two walls that touch only at their
      // corners still close a gap.
      for (const Place& next :
           {Place{r - 1, c}, Place{r + 1, c}, Place{r, c - 1}, Place{r, c + 1}}) {
        if (!IsInside(next)) {
          // The flag is set here but not cleared anywhere in the search, so a caller has to set it
          // to false before each walk it wants to judge.
          if (leaks) *leaks = true;
          continue;
        }
        if (!IsBlocked(next) && reached.insert(next).second) queue.push_back(next);
      }
    }
    return reached;
  }

 private:
  const Cells& base_;
  std::set<Place> walls_;
  std::set<Place> barriers_;
};

std::string Name(const Place& place) {
  return "row " + std::to_string(place.first) + ", column " + std::to_string(place.second);
}

/// Enemies spawn around their cell (members up to 50 pixels off, spawners with a radius of 50),
/// so what is around them must be open ground.
void ExpectRoomAround(const Field& field, const std::map<Place, int>& objects,
                      const std::string& map) {
  for (const auto& [place, code] : objects) {
    if (!IsEnemy(code) && !IsMarker(code)) continue;
    // A spawner must have the 5 by 5 cells around it open, other enemies and markers 3 by 3. The
    // object's own cell is part of the square, so an object inside a wall fails too.
    const int room = code == Code::SpawnObject ? 2 : 1;
    for (int dr = -room; dr <= room; ++dr) {
      for (int dc = -room; dc <= room; ++dc) {
        const Place near{place.first + dr, place.second + dc};
        // The order matters: a place outside the map is in neither set and would otherwise pass as
        // open ground.
        EXPECT_TRUE(field.IsInside(near) && !field.IsBlocked(near))
            << map << ": code " << code << " at " << Name(place) << " is hemmed in at "
            << Name(near);
      }
    }
  }
}

class StageMapsTest : public ::testing::TestWithParam<Stage> {
 protected:
  // The packs are chosen before the test body runs, since the maps are read through them.
  StageMapsTest() { test_support::UseGamePacks(); }
};

// Follows the players through the stage. `standing` holds the places where they can be when a wave
// begins: at first the ground that can be reached from player 1's start, and after each event map
// the ground reached in that wave. The barriers change with each map, while the walls of the base
// map stay.
TEST_P(StageMapsTest, EveryWaveCanBeReachedOnFootFromWhereThePlayersStand) {
  const Stage& stage = GetParam();
  const Cells base = ReadMap(stage.baseMap, MapFileKind::Base);
  const auto baseObjects = Objects(base);
  Field field(base);
  // The base map brings the barriers of the first wave along with its walls.
  field.SetBarriers(WithCode(baseObjects, Code::ProvisionalWall));

  const auto first = WithCode(baseObjects, Code::Player1Start);
  const auto second = WithCode(baseObjects, Code::Player2Start);
  ASSERT_EQ(first.size(), 1u) << stage.baseMap;
  ASSERT_EQ(second.size(), 1u) << stage.baseMap;
  bool leaks = false;
  std::set<Place> standing = field.Reach(first, &leaks);
  EXPECT_FALSE(leaks) << stage.baseMap << " is not closed by walls";
  // Walking works both ways, so if player 1 can reach the second start, both players share the
  // same ground and one search serves for both.
  EXPECT_TRUE(standing.contains(*second.begin())) << "the players start apart";
  ExpectRoomAround(field, baseObjects, stage.baseMap);
  bool anyEnemy = false;
  for (const auto& [place, code] : baseObjects) {
    anyEnemy |= IsEnemy(code);
    if (IsEnemy(code) || IsMarker(code)) {
      EXPECT_TRUE(standing.contains(place))
          << stage.baseMap << ": code " << code << " at " << Name(place) << " cannot be reached";
    }
  }
  // Without an enemy in the base map the loop above would have had no enemy to test and would pass
  // unnoticed.
  EXPECT_TRUE(anyEnemy) << stage.baseMap << " has no first wave";

  for (std::size_t wave = 0; wave < stage.eventMaps.size(); ++wave) {
    const std::string& map = stage.eventMaps[wave];
    const auto objects = Objects(ReadMap(map, MapFileKind::Event));
    // Field takes its walls from the base map alone, so a wall in an event map would be missing
    // from every check below.
    EXPECT_TRUE(WithCode(objects, Code::InvisibleWall).empty()) << map << " holds walls";
    field.SetBarriers(WithCode(objects, Code::ProvisionalWall));
    // Players who stood where a barrier rises are pushed out of it; the map may also move them.
    std::set<Place> from;
    // Start cells in an event map move the players there. Without them the players may be anywhere
    // they could walk before, except where a barrier now stands.
    for (const auto& [place, code] : objects) {
      if (IsStart(code)) from.insert(place);
    }
    if (from.empty()) {
      for (const Place& place : standing) {
        if (!field.IsBlocked(place)) from.insert(place);
      }
    }
    ExpectRoomAround(field, objects, map);
    for (const auto& [place, code] : objects) {
      // Start cells are included here because the search silently skips a blocked start.
      if (!IsEnemy(code) && !IsMarker(code) && !IsStart(code)) continue;
      EXPECT_TRUE(field.IsInside(place) && !field.IsBlocked(place))
          << map << ": code " << code << " at " << Name(place) << " lies in a wall";
    }
    // Each place a player may stand must reach every enemy and marker of the wave.
    const std::set<Place> reached = field.Reach({*from.begin()});
    for (const Place& place : from) {
      EXPECT_TRUE(reached.contains(place))
          << map << ": a player at " << Name(place) << " is cut off from the others";
    }
    for (const auto& [place, code] : objects) {
      if (IsEnemy(code) || IsMarker(code)) {
        EXPECT_TRUE(reached.contains(place))
            << map << ": code " << code << " at " << Name(place) << " cannot be reached";
      }
    }
    // The next wave begins with the players anywhere in the ground they could walk in this one.
    standing = reached;
  }
  // Once the last barriers are gone the whole field is still closed.
  field.SetBarriers({});
  // Cleared again because the search can only turn it on. The places returned below are not
  // needed, just the flag.
  leaks = false;
  field.Reach(first, &leaks);
  EXPECT_FALSE(leaks) << stage.baseMap << " opens to the outside once its barriers are gone";
}

TEST_P(StageMapsTest, TheMapReachesPastEveryPlaceAPlayerCanStandAsFarAsAViewShows) {
  const Stage& stage = GetParam();
  const Cells base = ReadMap(stage.baseMap, MapFileKind::Base);
  // No barriers are set, so this field is as open as the stage can get.
  Field field(base);
  // Barriers only ever keep players out, so the field without them holds every place.
  const std::set<Place> standing = field.Reach(WithCode(Objects(base), Code::Player1Start));
  ASSERT_FALSE(standing.empty());
  const int rows = static_cast<int>(base.size());
  // Row 0 exists: `standing` is not empty, so the map has at least the row with the start cell.
  const int columns = static_cast<int>(base[0].size());
  for (const bool twoPlayers : {false, true}) {
    // A view turns every way with its character, who may stand anywhere in its cell.
    const float reach = ViewReach(twoPlayers);
    // Measures from the cell's near edge on each side, which is the worst case for a character
    // standing anywhere in it. In a map of 30 rows, row 10 has 10 cells before it and 19 after it,
    // and both stretches must be at least as long as the view's reach.
    const auto fits = [&](int cell, int cells) {
      return static_cast<float>(cell * kMapCellSide) >= reach &&
             static_cast<float>((cells - cell - 1) * kMapCellSide) >= reach;
    };
    int misses = 0;
    for (const auto& [row, column] : standing) {
      if (fits(row, rows) && fits(column, columns)) continue;
      // Lists the first three places only, since one narrow edge can produce hundreds; the check
      // after the loop reports the total.
      if (++misses <= 3) {
        ADD_FAILURE() << stage.baseMap << " (" << columns << " by " << rows << " cells): a view "
                      << (twoPlayers ? "of two players" : "of one player") << " reaching " << reach
                      << " pixels from " << Name({row, column}) << " shows what lies past the map";
      }
    }
    EXPECT_EQ(misses, 0) << stage.baseMap;
  }
}

// A suite of its own, so that it can run on fewer stages. The tests declared for the base class
// are not repeated for it.
class BossArenaTest : public StageMapsTest {};

TEST_P(BossArenaTest, TheBossAppearsAtAMarkerBeforeThePlayers) {
  const Stage& stage = GetParam();
  // The index is read without a check, so this suite may be instantiated only with stages that
  // have a boss map.
  const std::string& map = stage.eventMaps[*stage.bossMap];
  const Cells cells = ReadMap(map, MapFileKind::Event);
  const auto objects = Objects(cells);
  // The boss takes the first marker in reading order.
  std::optional<Place> marker;
  // The objects come in reading order, so the loop can stop at the first marker it meets.
  for (const auto& [place, code] : objects) {
    if (IsMarker(code)) {
      marker = place;
      break;
    }
  }
  ASSERT_TRUE(marker) << map << " has no marker for the boss";
  const auto first = WithCode(objects, Code::Player1Start);
  const auto second = WithCode(objects, Code::Player2Start);
  ASSERT_EQ(first.size(), 1u) << map;
  ASSERT_EQ(second.size(), 1u) << map;
  // The players face up the screen, which is north: the boss must stand ahead of them.
  EXPECT_LT(marker->first, first.begin()->first - 4);
  // At least five rows must lie between them. With a marker in row 10, a start in row 15 passes,
  // as 10 < 11, but one in row 14 does not, as 10 < 10 is false.
  EXPECT_LT(marker->first, second.begin()->first - 4);
}

TEST_P(StageMapsTest, NoTwoObjectsShareACell) {
  const Stage& stage = GetParam();
  // Remembers for each place the map that used it first. The base map and all event maps of a
  // stage share this one table, so an object in a later map clashes even with one from the first
  // wave.
  std::map<Place, std::string> owners;
  std::vector<std::pair<std::string, MapFileKind>> maps = {{stage.baseMap, MapFileKind::Base}};
  for (const std::string& map : stage.eventMaps) maps.emplace_back(map, MapFileKind::Event);
  for (const auto& [map, kind] : maps) {
    for (const auto& [place, code] : Objects(ReadMap(map, kind))) {
      // When the place is taken, emplace changes nothing and returns the existing entry, so the
      // message can name the map that came first.
      const auto [owner, isNew] = owners.emplace(place, map);
      EXPECT_TRUE(isNew) << map << " puts code " << code << " at " << Name(place) << ", which "
                         << owner->second << " already holds";
    }
  }
}

std::string StageName(const ::testing::TestParamInfo<Stage>& info) {
  return "Stage" + std::to_string(info.param.number);
}

// The prefix is left empty, so the tests are listed under the plain suite name.
INSTANTIATE_TEST_SUITE_P(, StageMapsTest, ::testing::ValuesIn(kStages), StageName);
// The indexes count from 0: these are stages 3 and 6, the two entries in the table with a boss
// map.
INSTANTIATE_TEST_SUITE_P(, BossArenaTest, ::testing::Values(kStages[2], kStages[5]), StageName);

TEST(StageMapFilesTest, EveryMapInThePacksIsAWellFormedGridOfCells) {
  test_support::UseGamePacks();
  std::vector<std::string> maps;
  for (const auto& pack : varnellibrary::PackFileList()) {
    for (const std::u16string& name : pack->Names()) {
      // Copies each 16-bit unit into a char, which keeps plain ASCII names intact; the paths in
      // the stage table are all of that kind.
      const std::string narrow(name.begin(), name.end());
      if (narrow.ends_with(".me4")) maps.push_back(narrow);
    }
  }
  std::set<std::string> expected;
  for (const Stage& stage : kStages) {
    expected.insert(stage.baseMap);
    expected.insert(stage.eventMaps.begin(), stage.eventMaps.end());
  }
  // Comparing whole sets catches both directions: a map that a stage names but the packs lack, and
  // a map in the packs that no stage uses.
  EXPECT_EQ(std::set<std::string>(maps.begin(), maps.end()), expected);
  for (const std::string& map : maps) {
    varnellibrary::LoadedFile file;
    ASSERT_EQ(varnellibrary::LoadFileFromPacks(map, file), S_OK) << map;
    const std::string_view text = file.Bytes();
    // The kind follows from the file name, because base maps and event maps use different
    // separators: a space may appear in the first and a tab in the second.
    const bool isBase = map.ends_with("_ev01.me4");
    // Only digits and the map's own separators, so that no cell reads as 0 by mistake.
    const std::string_view allowed = isBase ? "0123456789, \n" : "0123456789,\t\n";
    EXPECT_EQ(text.find_first_not_of(allowed), std::string_view::npos) << map;
    const Cells cells = ReadMapCells(text, isBase ? MapFileKind::Base : MapFileKind::Event);
    ASSERT_FALSE(cells.empty()) << map;
    // All rows must be as long as the first, so the grid is a rectangle.
    for (const auto& row : cells) EXPECT_EQ(row.size(), cells[0].size()) << map;
  }
}

TEST(StageMapFilesTest, EveryChipThatAMapShowsIsPainted) {
  test_support::UseGamePacks();
  varnellibrary::LoadedFile file;
  ASSERT_EQ(varnellibrary::LoadFileFromPacks("data/texture/mapchips.png", file), S_OK);
  platform::Image chips;
  ASSERT_EQ(platform::DecodePng(file.Bytes(), chips), platform::ImageError::None);
  // How many pixels of a chip can be seen, out of 64 by 64.
  const auto visible = [&](int chip) {
    int count = 0;
    // The sheet holds ten chips in a row. Chip 47 starts at y = 4 * 64 = 256 and x = 7 * 64 = 448.
    for (int y = chip / 10 * 64; y < chip / 10 * 64 + 64; ++y) {
      for (int x = chip % 10 * 64; x < chip % 10 * 64 + 64; ++x) {
        // Reads the fourth byte of the pixel, its alpha, and counts the pixel only if it is fully
        // opaque; a half-transparent one does not count.
        count += chips.rgba[(static_cast<std::size_t>(y) * chips.width + x) * 4 + 3] == 255;
      }
    }
    return count;
  };
  EXPECT_EQ(visible(0), 0) << "malformed cells show chip 0 over everything";
  for (const Stage& stage : kStages) {
    std::set<int> grounds;
    std::set<int> fronts;
    for (const auto& row : ReadMap(stage.baseMap, MapFileKind::Base)) {
      for (const MapCell cell : row) {
        const int kind = ChipKindOf(cell);
        // Chips 5 to 17 are drawn over grass and 41 to 53 over snow. Such a cell needs two chips:
        // kind 45 puts 45 among the fronts and the snow chip 40 among the grounds. Other kinds are
        // grounds by themselves.
        const bool overGrass = kind >= 5 && kind <= 17;
        const bool overSnow = kind >= 41 && kind <= 53;
        if (kind == 0 || overGrass || overSnow) fronts.insert(kind);
        grounds.insert(overGrass ? 1 : overSnow ? 40 : kind);
      }
    }
    EXPECT_FALSE(fronts.contains(0)) << stage.baseMap << " has a cell of kind 0";
    for (const int chip : grounds) {
      // A ground has nothing beneath it, so all 4096 of its pixels must be opaque.
      EXPECT_EQ(visible(chip), 64 * 64) << stage.baseMap << ": ground chip " << chip;
    }
    for (const int chip : fronts) {
      // A front may be see-through in places, but more than 819 pixels, a fifth of the chip, must
      // be opaque, or it counts as unpainted.
      EXPECT_GT(visible(chip), 64 * 64 / 5) << stage.baseMap << ": front chip " << chip;
    }
  }
}

}  // namespace
}  // namespace ostrel_game
