/*
 * Checks the sliding doors: the offset after each update, the sounds, and what is drawn. The
 * offset runs from 0, closed, to -640, open. OpenDoors and CloseDoors only set the direction, and
 * UpdateDoorTransition does the moving.
 */
#include "app/door_transition.h"

#include <gmock/gmock.h>

#include "app/loading_screen.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;

class DoorTransitionTest : public ::testing::Test, protected HeadlessGame {
 protected:
  DoorTransitionTest() {
    EXPECT_EQ(Start(), S_OK);
    DoorTransition = {};
    // Clears what start-up may have left playing, so that the counts begin at zero.
    DoorSounds.move.Stop();
  }
  /// How often each sound has been played: nothing is mixed, so no voice ever ends.
  static std::pair<int, int> MovesAndThuds() {
    return {PlayingVoices(DoorSounds.move), PlayingVoices(DoorSounds.close)};
  }
  static std::vector<float> SlideToRest() {
    std::vector<float> offsets;
    // The limit of 100 ends the loop if the doors fail to come to rest.
    while (DoorTransition.moving && offsets.size() < 100) {
      EXPECT_EQ(MovesAndThuds().second, 0) << "not before they meet";
      UpdateDoorTransition();
      offsets.push_back(DoorTransition.offset);
    }
    return offsets;
  }
};

TEST_F(DoorTransitionTest, SlidesInElevenUpdatesEachWay) {
  CloseDoors();
  EXPECT_FALSE(DoorTransition.moving);
  OpenDoors();
  OpenDoors();
  // Steps of 60 do not divide 640, so the eleventh is cut to 40.
  EXPECT_THAT(SlideToRest(),
              ElementsAre(-60, -120, -180, -240, -300, -360, -420, -480, -540, -600, -640));
  EXPECT_EQ(MovesAndThuds(), std::pair(1, 0));
  CloseDoors();
  EXPECT_THAT(SlideToRest(),
              ElementsAre(-580, -520, -460, -400, -340, -280, -220, -160, -100, -40, 0));
  // An update at rest must not sound a second thud.
  UpdateDoorTransition();
  EXPECT_EQ(MovesAndThuds(), std::pair(2, 1));
}

TEST_F(DoorTransitionTest, TurnsRoundWhereItIs) {
  DoorTransition = {.closed = false, .offset = -640};
  CloseDoors();
  OpenDoors();
  // Turned round before any update, the doors still need one to settle, and the step is cut off at
  // -640.
  EXPECT_THAT(SlideToRest(), ElementsAre(-640));
  EXPECT_EQ(MovesAndThuds(), std::pair(2, 0));

  DoorTransition = {.closed = false, .moving = true, .offset = -300};
  CloseDoors();
  EXPECT_THAT(SlideToRest(), ElementsAre(-240, -180, -120, -60, 0));
  EXPECT_EQ(MovesAndThuds(), std::pair(3, 1));

  // SlideToRest expects no thud before the doors meet, so the earlier one has to be cleared first.
  DoorSounds.close.Stop();
  OpenDoors();
  CloseDoors();
  EXPECT_THAT(SlideToRest(), ElementsAre(0));
  EXPECT_EQ(MovesAndThuds(), std::pair(5, 1));
}

TEST_F(DoorTransitionTest, DrawsBothHalvesUnlessFullyOpen) {
  EXPECT_EQ(Record(DrawDoorTransition).size(), 2u);
  OpenDoors();
  UpdateDoorTransition();
  const auto doors = Record(DrawDoorTransition);
  ASSERT_EQ(doors.size(), 2u);
  EXPECT_EQ(doors[0].texture, LoadingScreenTextures.background.Get());
  EXPECT_EQ(doors[0].source, (platform::Rect{0, 0, 640, 720}));
  EXPECT_EQ(doors[0].Place(0, 0), (platform::Vec3{-60, 0, 0.005f}));
  EXPECT_EQ(doors[1].source, (platform::Rect{640, 0, 1280, 720}));
  // The right half mirrors the left: 640 + 60 = 700.
  EXPECT_EQ(doors[1].Place(0, 0), (platform::Vec3{700, 0, 0.005f}));
  SlideToRest();
  EXPECT_EQ(Record(DrawDoorTransition).size(), 0u);
}

}  // namespace
}  // namespace ostrel_game
