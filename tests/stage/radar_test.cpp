/*
 * Checks where the radar puts its markers and which objects get one. The parameterised test asks
 * MarkerPosition directly with screen points, while the others place enemies, spawners or players
 * in a stage and look at the icons in a drawn frame. Markers belong to a view, which is the whole
 * screen for one player and one half of it for each of two. The last test checks that the frame
 * picture, drawn in parts, loses no visible pixel.
 */
#include "stage/radar/radar.h"

#include <gmock/gmock.h>

#include <cmath>

#include "actors/enemies/enemy_manager.h"
#include "tests/stage/stage_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Vec2;

class RadarTest : public StageTest {
 protected:
  std::vector<platform::testing::DrawnSprite> Icons() {
    return Of(Drawn(), "data/texture/radar_icon.png");
  }
};

struct MarkerCase {
  const char* name;
  bool twoPlayers;
  Vec2 from;
  Vec2 target;
  std::optional<Vec2> marker;
};

// The test framework finds this by the argument's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const MarkerCase& marker, std::ostream* out) { *out << marker.name; }

class RadarMarkerTest : public RadarTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(RadarMarkerTest, AMarkerSitsOnTheInnerFaceOfTheFirstEdgeTheLineCrosses) {
  const MarkerCase& marker = GetParam();
  TestStage& stage = Begin({.twoPlayers = marker.twoPlayers});
  const Radar radar(marker.twoPlayers, stage.Enemies(), stage.GetPlayers());
  const std::optional<Vec2> found = radar.MarkerPosition(marker.from, marker.target);
  // The test ends here when only one side has a marker, so the values below are read only when
  // both exist.
  ASSERT_EQ(found.has_value(), marker.marker.has_value());
  if (!found) return;
  EXPECT_NEAR(found->x, marker.marker->x, 0.05);
  EXPECT_NEAR(found->y, marker.marker->y, 0.05);
}

// The outer edges hold markers 10 pixels in, at 10, 1270 and 710, and the divider at 640 holds
// them at 628 or 652. In Diagonal the line reaches x 1270 after 70 pixels and has then risen by
// 70, to y 506, long before it could reach the top. The same target at x 900 is marked for player
// 1 of two but not for a single player, whose view goes on to 1280.
INSTANTIATE_TEST_SUITE_P(
    Targets, RadarMarkerTest,
    ::testing::Values(
        MarkerCase{"InView", false, {640, 576}, {900, 100}, std::nullopt},
        MarkerCase{"AtThePlayer", false, {640, 576}, {640, 576}, std::nullopt},
        MarkerCase{"Above", false, {640, 576}, {640, -800}, Vec2{640, 10}},
        MarkerCase{"Right", false, {640, 576}, {3000, 576}, Vec2{1270, 576}},
        MarkerCase{"Left", false, {640, 576}, {-50, 576}, Vec2{10, 576}},
        MarkerCase{"Below", false, {640, 576}, {640, 5000}, Vec2{640, 710}},
        // Up and to the right at 45 degrees meets the right edge first from near it.
        MarkerCase{"Diagonal", false, {1200, 576}, {2200, -424}, Vec2{1270, 506}},
        MarkerCase{"BeyondTheDividerForPlayer1", true, {320, 576}, {900, 576}, Vec2{628, 576}},
        MarkerCase{"BeyondTheDividerForPlayer2", true, {960, 576}, {100, 576}, Vec2{652, 576}},
        MarkerCase{"Player2sOuterEdge", true, {960, 576}, {2000, 576}, Vec2{1270, 576}},
        MarkerCase{"InPlayer1sHalf", true, {320, 576}, {500, 300}, std::nullopt},
        MarkerCase{"NoDividerWithOnePlayer", false, {320, 576}, {900, 576}, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RadarTest, EveryEnemyAndSpawnerBeyondTheViewIsMarkedAndThoseInItAreNot) {
  TestStage& stage = Begin();
  const Vec2 player = Player(0).GetBody()->GetPositionPixels();
  // The player faces up the map: far up it lies beyond the top edge, close by in view.
  stage.Enemies().AddGroup({player.x, player.y - 3000}, EnemyType::GeneralEnemy, 2);
  // A tenth as far right as up. From the player at y 576 to the top markers at y 10 are 566
  // pixels, so this marker should stand about 57 right of the player, and the check at the end
  // asks for more than 30.
  stage.Enemies().AddSpawnObject({player.x + 300, player.y - 3000}, 0);
  stage.Enemies().AddGroup({player.x + 100, player.y - 200}, EnemyType::GeneralEnemy, 0);
  const auto icons = Icons();
  // The far group gives three, its leader and two members, and the spawner comes last as the
  // fourth. The near group, a leader alone, lies in view and adds none.
  ASSERT_EQ(icons.size(), 4u);
  for (const auto& icon : icons) {
    EXPECT_EQ(icon.source, (platform::Rect{0, 0, 20, 20}));
    EXPECT_NEAR(icon.Place(10, 10).y, 10, 0.05);
    EXPECT_FLOAT_EQ(icon.Depth(), 0.035f);
  }
  // The spawner's line leans right.
  EXPECT_GT(icons[3].Place(10, 10).x, icons[0].Place(10, 10).x + 30);
}

TEST_F(RadarTest, AGroupWhoseLeaderIsGoneStillHasItsMembersMarked) {
  TestStage& stage = Begin();
  const Vec2 player = Player(0).GetBody()->GetPositionPixels();
  stage.Enemies().AddGroup({player.x, player.y - 3000}, EnemyType::GeneralEnemy, 2);
  // The reference is used again after the leader has gone, which works because the two members
  // keep the group in the manager.
  const EnemyGroup& group = *stage.Enemies().Groups().front();
  group.GetLeader()->HitByCharacterAttack(1 << 30);
  // The leader may stay for some frames after the deadly hit, so the loop waits until it is gone,
  // for 300 frames at most.
  for (int i = 0; i < 300 && group.GetLeader(); ++i) Frame();
  ASSERT_FALSE(group.GetLeader());
  ASSERT_EQ(group.Members().size(), 2u);
  EXPECT_EQ(Icons().size(), 2u);
}

TEST_F(RadarTest, TheOtherPlayerIsMarkedInEachViewWhenOutOfIt) {
  Begin({.twoPlayers = true});
  // Far apart along the map's x, so each sees the other off screen.
  Player(0).SetPosition(200, 500);
  // The distance of 3000 is more than either half of the screen can show.
  Player(1).SetPosition(200 + 3000, 500);
  auto icons = Icons();
  ASSERT_EQ(icons.size(), 2u);
  for (const auto& icon : icons) {
    // Players use the second square of the icon picture, enemies and spawners the first.
    EXPECT_EQ(icon.source, (platform::Rect{20, 0, 40, 20}));
    EXPECT_FLOAT_EQ(icon.Depth(), 0.035f);
  }
  // Both face up the map, so each sees the other beyond the divider.
  EXPECT_NEAR(icons[0].Place(10, 10).x, 628, 0.05);
  EXPECT_NEAR(icons[1].Place(10, 10).x, 652, 0.05);
  // Player 1's view is drawn first, and each marker is drawn within its own half.
  EXPECT_EQ(icons[0].state.viewport, (platform::Rect{0, 0, 640, 720}));
  EXPECT_EQ(icons[1].state.viewport, (platform::Rect{640, 0, 1280, 720}));

  // Side by side both are in view: no marker.
  Player(1).SetPosition(260, 500);
  // At 60 pixels apart each player is inside the other's view.
  EXPECT_THAT(Icons(), ::testing::IsEmpty());
}

TEST_F(RadarTest, TheFrameForTheNumberOfPlayersLiesUnderTheMarkers) {
  for (const bool twoPlayers : {false, true}) {
    Begin({.twoPlayers = twoPlayers});
    const auto frames = Of(Drawn(), twoPlayers ? "data/texture/radar_frame2p_wide.png"
                                               : "data/texture/radar_frame1p_wide.png");
    ASSERT_FALSE(frames.empty());
    // Each part of the picture at its own place; together every pixel that is not clear, and
    // far less than the screen.
    const platform::Image& picture = *frames[0].texture;
    std::vector<bool> covered(static_cast<std::size_t>(picture.width * picture.height));
    int area = 0;
    for (const auto& part : frames) {
      const platform::Rect& r = part.source;
      // Source and screen coordinates are the same for each part, so the picture can be cut up
      // without shifting anything.
      EXPECT_EQ(part.Place(0, 0),
                (platform::Vec3{static_cast<float>(r.left), static_cast<float>(r.top), 0.04f}));
      // Overlapping parts count twice, so overlap also uses up the limit of 184320 pixels below.
      area += r.Width() * r.Height();
      for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) covered[y * picture.width + x] = true;
      }
    }
    int uncovered = 0;
    for (std::size_t pixel = 0; pixel < covered.size(); ++pixel) {
      // Each pixel has four bytes with the alpha last; a part may leave out a pixel only where
      // that is 0.
      if (!covered[pixel] && picture.rgba[pixel * 4 + 3] != 0) ++uncovered;
    }
    EXPECT_EQ(uncovered, 0);
    EXPECT_LT(area, 1280 * 720 / 5);
  }
}

}  // namespace
}  // namespace ostrel_game
