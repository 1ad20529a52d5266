/*
 * Checks what a stage draws and where: the transform and cell range of each player's view, the
 * viewport each sprite is clipped to, and the down, pause, game-over and stage-clear pictures with
 * their places, scales, depths and alphas. The tests start a stage with Begin, drive it by taps,
 * knock-downs and counted frames, then record a draw and pick sprites out of it by texture path.
 * Fades advance with the frames, so a frame count and the alpha expected after it belong together.
 * Place maps a point of the picture to the screen, which lets a test look at a picture's middle
 * whatever origin it was drawn with.
 */
#include "stage/hud/stage_view.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/field/mapchip.h"
#include "tests/stage/stage_fixture.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::Rect;
using platform::testing::DrawnSprite;

constexpr float kPi = std::numbers::pi_v<float>;
// The four numbers are edges (left, top, right, bottom), not a size: the right half ends at 1280
// and is 640 wide.
constexpr Rect kWhole{0, 0, 1280, 720};
constexpr Rect kLeft{0, 0, 640, 720};
constexpr Rect kRight{640, 0, 1280, 720};

class StageViewTest : public StageTest {
 protected:
  DrawnSprites Frame1() { return Drawn(); }
  // Records a new draw on each call, so two calls see two successive drawn frames. A test that
  // compares several pictures of one frame calls Drawn once and filters the result with Of.
  std::vector<DrawnSprite> OfPicture(const std::string& name) {
    return Of(Drawn(), "data/texture/" + name + ".png");
  }
  // Takes the x distance on screen between two points 10 picture pixels apart. This holds for
  // upright sprites only: one turned by a quarter would give about 0, so the turning pinwheels are
  // measured with hypot instead.
  static float Scale(const DrawnSprite& sprite) {
    return (sprite.Place(10, 0).x - sprite.Place(0, 0).x) / 10;
  }
};

// x is the screen column where the view keeps its character: the middle of the whole screen, 640,
// or of a half, 320 and 960.
struct AnchorCase {
  bool twoPlayers;
  int player;
  float x;
};

class ViewAnchorTest : public StageViewTest, public ::testing::WithParamInterface<AnchorCase> {};

// The character's own position must map to (x, 576) at each angle, four fifths of the way down the
// screen, so turning it turns the world around it. One point says nothing about rotation or zoom;
// the second, 100 pixels ahead, has to land at y = 516, which fixes both the upward direction and
// a zoom of 0.6.
TEST_P(ViewAnchorTest, EachViewHoldsItsCharacterAtItsAnchorFacingUpAtTheStagesZoom) {
  const auto [twoPlayers, player, x] = GetParam();
  Begin({.twoPlayers = twoPlayers});
  for (const float angle : {-kPi / 2, 0.0f, 1.0f, kPi}) {
    SCOPED_TRACE(angle);
    Player(player).SetAngle(angle);
    const StageView view = ComputeStageView(Player(player), player, twoPlayers);
    const platform::Vec2 at = Player(player).GetBody()->GetPositionPixels();
    const platform::Vec2 screen = ToScreen(at, view.matrix);
    EXPECT_NEAR(screen.x, x, 0.01);
    EXPECT_NEAR(screen.y, 576, 0.01);
    // 100 pixels ahead of the character lies 60 pixels straight up the screen.
    const platform::Vec2 ahead =
        ToScreen({at.x + 100 * std::cos(angle), at.y + 100 * std::sin(angle)}, view.matrix);
    EXPECT_NEAR(ahead.x, x, 0.01);
    EXPECT_NEAR(ahead.y, 576 - 60, 0.01);
  }
}

TEST_P(ViewAnchorTest, TheReachIsHowFarTheViewShowsTheWorldAtItsFarthestCorner) {
  const auto [twoPlayers, player, x] = GetParam();
  Begin({.twoPlayers = twoPlayers});
  Player(player).SetAngle(0.7f);
  const StageView view = ComputeStageView(Player(player), player, twoPlayers);
  const platform::Vec2 at = Player(player).GetBody()->GetPositionPixels();
  const platform::Vec2 screen = ToScreen(at, view.matrix);
  const platform::Vec2 step = ToScreen({at.x + 100, at.y}, view.matrix);
  // The length of the whole step is taken, not its x part, because at angle 0.7 a world step along
  // x runs slanted across the screen.
  const float pixelsPerWorldPixel = std::hypot(step.x - screen.x, step.y - screen.y) / 100;
  float farthest = 0;
  const Rect& port = view.viewport;
  for (const auto& [cornerX, cornerY] : {std::pair{port.left, port.top},
                                         {port.right, port.top},
                                         {port.left, port.bottom},
                                         {port.right, port.bottom}}) {
    farthest = std::max(farthest, std::hypot(static_cast<float>(cornerX) - screen.x,
                                             static_cast<float>(cornerY) - screen.y));
  }
  EXPECT_NEAR(ViewReach(twoPlayers), farthest / pixelsPerWorldPixel, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewAnchorTest,
                         ::testing::Values(AnchorCase{false, 0, 640}, AnchorCase{true, 0, 320},
                                           AnchorCase{true, 1, 960}),
                         [](const auto& test) {
                           return std::string(test.param.twoPlayers ? "TwoPlayers" : "OnePlayer") +
                                  "Player" + std::to_string(test.param.player + 1);
                         });

// The flag passed to ComputeStageView decides the range, not the stage, which has two players in
// both calls. The range is centred on the character's cell and not cut off at the map's edge: 4 -
// 23 gives a left edge of -19, so whatever walks these cells meets indices outside the map.
TEST_F(StageViewTest, TheCellsAroundTheCharacterAreDrawnAndFewerWithTwoViews) {
  Begin({.twoPlayers = true});
  // Player 1 stands in cell (4, 8).
  EXPECT_EQ(ComputeStageView(Player(0), 0, false).cells, (Rect{4 - 23, 8 - 23, 4 + 23, 8 + 23}));
  EXPECT_EQ(ComputeStageView(Player(0), 0, true).cells, (Rect{4 - 18, 8 - 18, 4 + 18, 8 + 18}));
}

TEST_F(StageViewTest, WithOnePlayerTheWholeScreenIsOneView) {
  Begin();
  const auto sprites = Drawn();
  ASSERT_FALSE(sprites.empty());
  for (const DrawnSprite& sprite : sprites) EXPECT_EQ(sprite.state.viewport, kWhole);
}

TEST_F(StageViewTest, WithTwoPlayersEachViewIsClippedToItsHalfAndTheHudIsNot) {
  Begin({.twoPlayers = true});
  const auto sprites = Drawn();
  const auto chips = Of(sprites, ViewMapchip::kPictureName);
  const auto inLeft = std::count_if(chips.begin(), chips.end(), [](const auto& sprite) {
    return sprite.state.viewport == kLeft;
  });
  const auto inRight = std::count_if(chips.begin(), chips.end(), [](const auto& sprite) {
    return sprite.state.viewport == kRight;
  });
  EXPECT_GT(inLeft, 0);
  // The two counts must add up to the total, so a chip drawn with the whole screen or any other
  // viewport fails here.
  EXPECT_EQ(inLeft + inRight, static_cast<long>(chips.size()));
  // Both characters in both views.
  EXPECT_EQ(Of(sprites, "data/texture/character_kappa.png").size(), 2u);
  for (const char* hud : {"radar_frame2p_wide", "hpgauge_frame"}) {
    const auto drawn = Of(sprites, std::string("data/texture/") + hud + ".png");
    ASSERT_FALSE(drawn.empty()) << hud;
    for (const auto& sprite : drawn) EXPECT_EQ(sprite.state.viewport, kWhole) << hud;
  }
}

// The alpha is 20 after 10 frames, 2 a frame. At that rate 110 frames would give 220, so the 135
// read then is the cap and not a point on the way.
TEST_F(StageViewTest, ADownPlayerDarkensTheirOwnViewToAtMost135) {
  struct Case {
    bool twoPlayers;
    int player;
    std::optional<Rect> source;
    float x;
  };
  for (const auto& [twoPlayers, player, source, x] :
       {Case{false, 0, std::nullopt, 0}, Case{true, 1, kLeft, 640}}) {
    SCOPED_TRACE(twoPlayers);
    Begin({.twoPlayers = twoPlayers});
    KnockDown(player);
    Frames(10);
    auto fades = OfPicture("black_back");
    ASSERT_EQ(fades.size(), 1u);
    // Colours are ARGB with alpha in the top byte, so the shift leaves the alpha alone.
    EXPECT_EQ(fades[0].color >> 24, 20u);
    EXPECT_FLOAT_EQ(fades[0].Depth(), 0.03f);
    EXPECT_FLOAT_EQ(fades[0].Place(0, 0).x, x);
    // The source is in picture coordinates: player 2's fade takes the left 640 columns of the
    // picture although it is placed at x = 640. A case without a source expects the whole picture.
    EXPECT_EQ(fades[0].source, source.value_or(kWhole));
    Frames(100);
    fades = OfPicture("black_back");
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].color >> 24, 135u);
  }
}

TEST_F(StageViewTest, ThePauseMenuGrowsItsChosenItemBetweenTwoPinwheels) {
  Begin();
  Tap(LogicalKey::Pose);
  Tap(LogicalKey::ButtonDown);
  // Gives the fade-in and the growth of the chosen item time to reach the end values checked
  // below.
  Frames(10);
  const auto sprites = Drawn();
  const auto items = Of(sprites, "data/texture/pausemenu.png");
  ASSERT_EQ(items.size(), 3u);
  for (int item = 0; item < 3; ++item) {
    SCOPED_TRACE(item);
    // The items are strips of 64 rows in one picture; item 1 is rows 64 to 128. Point (96, 32) is
    // the middle of a strip, so item 1 passes at scale 1.3 only if it grows about its middle.
    EXPECT_EQ(items[item].source, (Rect{0, 64 * item, 192, 64 * item + 64}));
    const platform::Vec3 middle = items[item].Place(96, 32);
    EXPECT_FLOAT_EQ(middle.x, 640);
    EXPECT_FLOAT_EQ(middle.y, 290 + 64 * item);
    EXPECT_FLOAT_EQ(middle.z, 0.006f);
    EXPECT_NEAR(Scale(items[item]), item == 1 ? 1.3f : 1.0f, 1e-4);
    EXPECT_EQ(items[item].color >> 24, 255u);
  }
  const auto pinwheels = Of(sprites, "data/texture/kazaguruma.png");
  ASSERT_EQ(pinwheels.size(), 2u);
  EXPECT_FLOAT_EQ(pinwheels[0].Place(63, 63).x, 640 - 120);
  EXPECT_FLOAT_EQ(pinwheels[1].Place(63, 63).x, 640 + 120);
  EXPECT_FLOAT_EQ(pinwheels[0].Place(63, 63).y, 354);
  // The distance between the left and right edge points is the drawn width at any turn: 126 * 0.35
  // = 44.1 pixels.
  EXPECT_NEAR(std::hypot(pinwheels[0].Place(126, 63).x - pinwheels[0].Place(0, 63).x,
                         pinwheels[0].Place(126, 63).y - pinwheels[0].Place(0, 63).y),
              126 * 0.35, 1e-3);
  const auto board = Of(sprites, "data/texture/pausemenu_window.png");
  ASSERT_EQ(board.size(), 1u);
  EXPECT_FLOAT_EQ(board[0].Place(194, 138).x, 640);
  EXPECT_FLOAT_EQ(board[0].Place(194, 138).y, 360);
  const auto dim = Of(sprites, "data/texture/black_back.png");
  ASSERT_EQ(dim.size(), 1u);
  EXPECT_EQ(dim[0].color >> 24, 120u);
  EXPECT_FLOAT_EQ(dim[0].Depth(), 0.006f);
}

// No frame runs between the two draws, so the turn has to come from drawing itself.
TEST_F(StageViewTest, ThePinwheelsTurnOnEveryDrawnFrame) {
  Begin();
  Tap(LogicalKey::Pose);
  const auto angle = [](const DrawnSprite& sprite) {
    const auto a = sprite.Place(63, 63);
    const auto b = sprite.Place(126, 63);
    return std::atan2(b.y - a.y, b.x - a.x);
  };
  const float first = angle(OfPicture("kazaguruma")[0]);
  const float second = angle(OfPicture("kazaguruma")[0]);
  // atan2 jumps at half a turn, and remainder takes that jump out. From -3.0 the next angle reads
  // as 2.933; the difference 5.933 less a full turn is again -0.35.
  EXPECT_NEAR(std::remainder(second - first, 2 * kPi), -0.35f, 1e-4);
}

TEST_F(StageViewTest, ThePinwheelsFlankEachChosenItemAtItsOwnDistanceInTheMenusAlpha) {
  struct Case {
    bool gameOver;
    int downs;
    float y;
    float offset;
  };
  // Resume, retry and quit of the pause menu; retry and quit of the game-over menu.
  const Case cases[] = {{false, 0, 290, 80},
                        {false, 1, 354, 120},
                        {false, 2, 418, 135},
                        {true, 0, 450, 120},
                        {true, 1, 534, 135}};
  const auto angle = [](const DrawnSprite& sprite) {
    const auto a = sprite.Place(63, 63);
    const auto b = sprite.Place(126, 63);
    return std::atan2(b.y - a.y, b.x - a.x);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gameOver << " " << c.downs);
    TestStage& stage = Begin();
    if (c.gameOver) {
      KnockDown(0);
      // The same 168 frames as in the game-over test below, by which time the title has faded in
      // and the items and pinwheels are there.
      Frames(68 + 100);
    } else {
      Tap(LogicalKey::Pose);
    }
    for (int i = 0; i < c.downs; ++i) Tap(LogicalKey::ButtonDown);
    // While the menu fades in, the pinwheels fade with it.
    const auto sprites = Drawn();
    const auto pinwheels = Of(sprites, "data/texture/kazaguruma.png");
    ASSERT_EQ(pinwheels.size(), 2u);
    for (int side = 0; side < 2; ++side) {
      const platform::Vec3 centre = pinwheels[side].Place(63, 63);
      EXPECT_FLOAT_EQ(centre.x, 640 + (side == 0 ? -c.offset : c.offset));
      EXPECT_FLOAT_EQ(centre.y, c.y);
      EXPECT_FLOAT_EQ(centre.z, 0.006f);
      // Compared with the stage's current alpha, since the number of taps changes how far the fade
      // has come.
      EXPECT_EQ(pinwheels[side].color,
                platform::ColorArgb(stage.Menus().MenuAlpha(), 255, 255, 255));
    }
    EXPECT_NEAR(angle(pinwheels[0]), angle(pinwheels[1]), 1e-5) << "both turn as one";
    // Without this the pause cases could pass with a menu already at 255, where pinwheels that
    // ignore the fade would look the same.
    if (!c.gameOver) {
      EXPECT_LT(stage.Menus().MenuAlpha(), 255);
    }
  }
}

// The title's alpha is 120 after the 40 later frames, 3 a frame, so it is full after 85. The next
// 60 frames bring the count to 100, past that point, and only then are the items expected.
TEST_F(StageViewTest, TheGameOverShowsItsTitleAloneUntilFadedInThenItsTwoItems) {
  Begin();
  KnockDown(0);
  Frames(68 + 40);
  auto sprites = Drawn();
  auto words = Of(sprites, "data/texture/pausemenu.png");
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].source, (Rect{0, 192, 320, 256}));
  EXPECT_EQ(words[0].color >> 24, 120u);
  EXPECT_NEAR(Scale(words[0]), 3, 1e-4);
  EXPECT_FLOAT_EQ(words[0].Place(160, 32).y, 360);
  EXPECT_TRUE(Of(sprites, "data/texture/pausemenu_window.png").empty());

  Frames(60);
  sprites = Drawn();
  words = Of(sprites, "data/texture/pausemenu.png");
  ASSERT_EQ(words.size(), 3u);
  EXPECT_NEAR(words[0].Place(160, 32).y, 200, 1);
  // This menu has no resume, so its first item is the picture's second strip, and it is chosen
  // without any tap.
  EXPECT_EQ(words[1].source, (Rect{0, 64, 192, 128}));
  EXPECT_FLOAT_EQ(words[1].Place(96, 32).y, 450);
  EXPECT_NEAR(Scale(words[1]), 1.3f, 1e-4);
  EXPECT_EQ(words[2].source, (Rect{0, 128, 192, 192}));
  EXPECT_FLOAT_EQ(words[2].Place(96, 32).y, 534);
  const auto board = Of(sprites, "data/texture/pausemenu_window.png");
  ASSERT_EQ(board.size(), 1u);
  EXPECT_FLOAT_EQ(board[0].Place(194, 138).y, 500);
  EXPECT_EQ(Of(sprites, "data/texture/kazaguruma.png").size(), 2u);
}

// A smaller depth is nearer the viewer. The overlay draws at 0.0099, and the last loop requires
// that no sprite has a smaller depth than the banner.
TEST_F(StageViewTest, TheStageClearBannerLiesOverEverythingTheStageDraws) {
  TestStage& stage = Begin();
  // Whatever the overlay draws, the banner covers it.
  stage.overlay = [this](platform::SpriteBatch& sprite) {
    TextureHandle black;
    EXPECT_EQ(black.Load("data/texture/black_back.png"), S_OK);
    sprite.Begin(platform::kSpriteBlendAndSort);
    sprite.Draw(black.Get(), {}, {}, {0, 0, 0.0099f}, platform::kWhite);
    sprite.End();
  };
  stage.script = [] { return 1; };
  // The first frame ends the stage, the next 30 fade the banner in.
  Frames(31);
  const auto sprites = Drawn();
  const auto banner = Of(sprites, "data/texture/pausemenu.png");
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0].source, (Rect{0, 256, 320, 320}));
  // 30 frames at 3 a frame.
  EXPECT_EQ(banner[0].color >> 24, 90u);
  EXPECT_FLOAT_EQ(banner[0].Place(160, 32).x, 640);
  EXPECT_FLOAT_EQ(banner[0].Place(160, 32).y, 360);
  for (const DrawnSprite& sprite : sprites) EXPECT_GE(sprite.Depth(), banner[0].Depth());
}

}  // namespace
}  // namespace ostrel_game
