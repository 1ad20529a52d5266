/*
 * Feeds small text maps to a FieldMap and checks the chips, walls, markers and sprites that come
 * out. Load splits each number into a ground kind, its low byte, and an object code, its value
 * over 256, and builds the field at once; LoadEventMap queues a wave, which ExecuteNextEventMap
 * later puts in place of the former provisional walls and markers. The drawing tests record
 * sprites and compare source, placement and culling, at times counting cells because equal opaque
 * neighbours are merged into one sprite.
 */
#include "stage/field/field_map.h"

#include <gmock/gmock.h>

#include <map>
#include <numbers>

#include "actors/effects/effect_list.h"
#include "app/globals.h"
#include "engine/pack_files.h"
#include "platform/image_areas.h"
#include "platform/mip_chain.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kBase[] = "data/stage/test_base.me4";
constexpr char kWave[] = "data/stage/test_wave.me4";
constexpr char kOtherWave[] = "data/stage/test_other.me4";
/// The packs that a test registers after the game's own may follow in the list of those searched.
const auto kFailure = ::testing::StartsWith(
    "ファイルのロードに失敗しました。\ndata/stage/missing.me4 が data.dat にも data2.dat にも "
    "maps.dat "
    "にも");
constexpr platform::Rect kScreen{0, 0, 1280, 720};

struct Chips {
  int ground;
  int front;
};

/// How many cells the sprites cover, a repeated one each of its copies.
int CellsOf(const std::vector<platform::testing::DrawnSprite>& sprites) {
  int cells = 0;
  for (const auto& sprite : sprites) {
    const platform::Vec2 copies = sprite.repeat.value_or(platform::Vec2{1, 1});
    cells += static_cast<int>(copies.x * copies.y);
  }
  return cells;
}

/// A field over the game's pictures and sound, with small maps of its own.
class FieldMapTest : public ::testing::Test, protected HeadlessGame {
 protected:
  FieldMapTest() { EXPECT_EQ(Start(), S_OK); }

  void Serve(const std::map<std::string, std::string>& maps) {
    std::vector<tools::PackedFile> files;
    for (const auto& [name, text] : maps) files.push_back({name, text});
    WriteFile("maps.dat", tools::BuildPack(files));
    varnellibrary::AddPackFile("maps.dat");
  }

  /// The chip indices of each cell, in reading order; -1 for an empty ground or no front chip.
  std::vector<Chips> CellChips() const {
    std::vector<Chips> cells;
    // Walks the front chips beside the ground. The index moves on when a front chip has exactly
    // the cell's centre, so FrontChips must be in reading order, or the later ones would go
    // unmatched and show as -1.
    std::size_t front = 0;
    for (const auto& row : field.Rows()) {
      for (const auto& chip : row) {
        Chips cell{dynamic_cast<const EmptyViewMapchip*>(chip.get()) ? -1 : chip->Chip(), -1};
        const auto& fronts = field.FrontChips();
        if (front < fronts.size() && fronts[front]->X() == chip->X() &&
            fronts[front]->Y() == chip->Y()) {
          cell.front = fronts[front++]->Chip();
        }
        cells.push_back(cell);
      }
    }
    return cells;
  }

  std::vector<std::pair<float, float>> WallCentres() const {
    std::vector<std::pair<float, float>> centres;
    for (const auto& wall : field.ProvisionalWalls()) centres.emplace_back(wall->X(), wall->Y());
    return centres;
  }

  std::shared_ptr<box2d::Box2DManager> world = std::make_shared<box2d::Box2DManager>();
  EffectList effects;
  FieldMap::Characters characters;
  // Declared last because it is given pointers to the members above, which must be built before it
  // and destroyed after it. The third and fourth arguments, the enemy list and the objects in the
  // enemy tests, are null here, and one test still executes a wave that holds enemy code 4.
  FieldMap field{world.get(), &characters, nullptr, nullptr, &effects};
};

// ElementsAre compares with this operator, and GoogleTest calls PrintTo to write the chips of a
// failed check. Both are found through the namespace of Chips, so they must stay in it.
bool operator==(const Chips& a, const Chips& b) {
  return a.ground == b.ground && a.front == b.front;
}
void PrintTo(const Chips& chips, std::ostream* out) {
  *out << '{' << chips.ground << ", " << chips.front << '}';
}

TEST_F(FieldMapTest, EachChipKindGetsItsGroundAndFrontChips) {
  Serve({{kBase, "0, 1, 4, 5, 17, 18, 39, 40\n41, 53, 54, 255, 257, abc"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  // 5 and 17 are front chips over ground 1, 41 and 53 front chips over ground 40, while their
  // neighbours 4, 18, 39, 40 and 54 are ground themselves. 257 has the kind 257 - 256 = 1, and
  // text that is no number reads as 0.
  EXPECT_THAT(CellChips(),
              ElementsAre(Chips{-1, 0}, Chips{1, -1}, Chips{4, -1}, Chips{1, 5}, Chips{1, 17},
                          Chips{18, -1}, Chips{39, -1}, Chips{40, -1}, Chips{40, 41}, Chips{40, 53},
                          Chips{54, -1}, Chips{255, -1}, Chips{1, -1}, Chips{-1, 0}));
  ASSERT_EQ(field.Rows().size(), 2u);
  EXPECT_EQ(field.Rows()[1][2]->X(), 160.0f);
  EXPECT_EQ(field.Rows()[1][2]->Y(), 96.0f);
}

TEST_F(FieldMapTest, BaseMapObjectsArePlacedAtTheirCellCentres) {
  // Walls, a marker of each kind, a provisional wall and codes that place nothing.
  Serve({{kBase, "257, 1281, 12\n2817, 2049, 65281, 3073"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  ASSERT_EQ(field.Walls().size(), 1u);
  EXPECT_EQ(field.Walls()[0]->X(), 32.0f);
  EXPECT_EQ(field.Walls()[0]->Y(), 32.0f);
  // 1281 is 5 * 256 + 1 and 2817 is 11 * 256 + 1: object code 5 becomes a marker of kind 1, code
  // 11 one of kind 5. Code 8, from 2049, is the provisional wall.
  ASSERT_EQ(field.MarkerPoints().size(), 2u);
  EXPECT_EQ(field.MarkerPoints().front().kind, 1);
  EXPECT_EQ(field.MarkerPoints().front().x, 96.0f);
  EXPECT_EQ(field.MarkerPoints().back().kind, 5);
  EXPECT_EQ(field.MarkerPoints().back().y, 96.0f);
  EXPECT_THAT(WallCentres(), ElementsAre(std::pair{96.0f, 96.0f}));
  EXPECT_EQ(field.ProvisionalWalls()[0]->Chip(), 8);
}

TEST_F(FieldMapTest, AnEventMapKeepsOnlyCodesFromTwoUp) {
  Serve({{kBase, "1, 1, 1\n1, 1, 1"}, {kWave, "257,1024,0\n5,2048,\t65535"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  ASSERT_EQ(field.EventMaps().size(), 1u);
  // 257 holds code 1 and 5 holds code 0, so both are dropped along with the zero. 1024, 2048 and
  // 65535 give 4, 8 and 255, kept in reading order.
  const auto& entries = field.EventMaps().front();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].code, 4);
  EXPECT_EQ(entries[0].x, 96.0f);
  EXPECT_EQ(entries[1].code, 8);
  EXPECT_EQ(entries[1].y, 96.0f);
  EXPECT_EQ(entries[2].code, 255);
  // An invisible wall from an event map is never built.
  field.ExecuteNextEventMap();
  EXPECT_THAT(field.Walls(), IsEmpty());
  EXPECT_EQ(field.ProvisionalWalls().size(), 1u);
}

TEST_F(FieldMapTest, AnUnreadableMapIsReportedAndChangesNothing) {
  Serve({{kBase, "257, 2049"}, {kWave, "1024"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  EXPECT_EQ(field.LoadEventMap("data/stage/missing.me4"), E_FAIL);
  EXPECT_EQ(field.EventMaps().size(), 1u);
  EXPECT_THAT(boxes.Texts(), ElementsAre(kFailure));
  EXPECT_EQ(boxes.shown[0].owner, MainWindow);
  EXPECT_EQ(boxes.shown[0].caption, "");

  EXPECT_EQ(field.Load("data/stage/missing.me4"), E_FAIL);
  EXPECT_THAT(boxes.Texts(), ElementsAre(kFailure, kFailure));
  // A failed Load, unlike a failed LoadEventMap, leaves the field empty: the rows and walls of
  // kBase are gone, so a caller cannot go on with the former map.
  EXPECT_THAT(field.Rows(), IsEmpty());
  EXPECT_THAT(field.Walls(), IsEmpty());
  EXPECT_THAT(field.ProvisionalWalls(), IsEmpty());
}

TEST_F(FieldMapTest, ARetryRebuildsTheFieldButKeepsTheMarkers) {
  Serve({{kBase, "257, 2049, 1281"}, {kWave, "1024"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  ASSERT_EQ(field.Load(kBase), S_OK);
  EXPECT_EQ(field.Rows().size(), 1u);
  EXPECT_EQ(field.Walls().size(), 1u);
  EXPECT_EQ(field.ProvisionalWalls().size(), 1u);
  EXPECT_THAT(field.EventMaps(), IsEmpty());
  // Markers are added to those already there, one by each Load, while the rest is replaced. The
  // two bodies are one wall and one provisional wall, so the first pair has left the physics world
  // too.
  EXPECT_EQ(field.MarkerPoints().size(), 2u);
  EXPECT_EQ(world->World().GetBodyCount(), 2);
}

TEST_F(FieldMapTest, TheNextWaveErasesTheWallsWithOneSoundBeforeItRaisesItsOwn) {
  Serve({{kBase, "2049, 2049, 2049, 1281\n1, 1, 1, 1"},
         {kWave, "0,2048\n2816"},
         {kOtherWave, "1280"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  ASSERT_EQ(field.LoadEventMap(kWave), S_OK);
  ASSERT_EQ(field.LoadEventMap(kOtherWave), S_OK);
  SoundHandle erase;
  ASSERT_EQ(erase.Load("data/sound/se_eventwall_erase.wav"), S_OK);

  field.ExecuteNextEventMap();
  // Three walls go with one voice. It is still playing when the second wave erases its single
  // wall, so the count below rises to 2.
  EXPECT_EQ(PlayingVoices(erase), 1);
  EXPECT_THAT(WallCentres(), ElementsAre(std::pair{96.0f, 32.0f}));
  // The base map's marker went with the walls; this one comes from 2816, which is 11 * 256, hence
  // kind 5.
  ASSERT_EQ(field.MarkerPoints().size(), 1u);
  EXPECT_EQ(field.MarkerPoints().front().kind, 5);
  EXPECT_EQ(field.MarkerPoints().front().y, 96.0f);
  EXPECT_EQ(world->World().GetBodyCount(), 1);

  field.ExecuteNextEventMap();
  EXPECT_EQ(PlayingVoices(erase), 2);
  EXPECT_THAT(field.ProvisionalWalls(), IsEmpty());
  ASSERT_EQ(field.MarkerPoints().size(), 1u);
  EXPECT_EQ(field.MarkerPoints().front().kind, 1);
  EXPECT_THAT(field.EventMaps(), IsEmpty());
}

TEST_F(FieldMapTest, AnEmptyQueueSaysSoAndStillClearsTheField) {
  Serve({{kBase, "2049, 2049, 1281"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  SoundHandle erase;
  ASSERT_EQ(erase.Load("data/sound/se_eventwall_erase.wav"), S_OK);
  debug.Take();
  // The message does not end the call: walls and markers are cleared as for a wave, and the sound
  // plays because there were walls to erase.
  field.ExecuteNextEventMap();
  EXPECT_EQ(debug.Take(), "FieldMap::次の発生情報マップがありません。\n");
  EXPECT_EQ(PlayingVoices(erase), 1);
  EXPECT_THAT(field.ProvisionalWalls(), IsEmpty());
  EXPECT_THAT(field.MarkerPoints(), IsEmpty());
  // Nothing left to erase: no sound.
  field.ExecuteNextEventMap();
  EXPECT_EQ(PlayingVoices(erase), 1);
}

TEST_F(FieldMapTest, GroundChipsOfTheRectangleAreDrawnAndShortRowsSkipped) {
  Serve({{kBase, "1, 2, 3, 4\n1\n1, 2"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  const platform::Matrix view = platform::MatrixTranslation(10, 20, 0);
  // The cell range is half open, here columns 1 and 2, and bounds outside the map, such as -5 and
  // 99, are cut to it.
  const auto sprites = Record([&] { field.DrawChips(*MainSprite, view, 1, -5, 3, 99, kScreen); });
  ASSERT_EQ(sprites.size(), 3u);
  // Row 0 columns 1 and 2, nothing of row 1, and of row 2 only the column it has.
  const platform::Vec3 first = sprites[0].Place(32, 32);
  EXPECT_FLOAT_EQ(first.x, 96 + 10);
  EXPECT_FLOAT_EQ(first.y, 32 + 20);
  EXPECT_FLOAT_EQ(first.z, 0.99f);
  EXPECT_EQ(sprites[0].source, (platform::Rect{128, 0, 192, 64}));
  EXPECT_EQ(sprites[1].source, (platform::Rect{192, 0, 256, 64}));
  EXPECT_EQ(sprites[2].source, (platform::Rect{128, 0, 192, 64}));
  EXPECT_FLOAT_EQ(sprites[2].Place(32, 32).y, 160 + 20);
  // Slightly larger than the cell, so that a turned view shows no seams.
  EXPECT_NEAR(sprites[0].Place(64, 64).x - sprites[0].Place(0, 0).x, 64.64, 1e-3);
  EXPECT_EQ(sprites[0].state.sampler.magnification, platform::Filter::None);
  EXPECT_EQ(sprites[0].state.sampler.minification, platform::Filter::None);
}

TEST_F(FieldMapTest, ChipsAreDrawnPointByPointFromThePictureBlendedAsTheViewsSampleIt) {
  Serve({{kBase, "1, 5"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  TextureHandle packs;
  ASSERT_EQ(packs.Load("data/texture/mapchips.png"), S_OK);
  // The blend needs a first mip to work on. Its strength follows from the size on the screen: a
  // zoom of 0.6 times the ground chips' enlargement of 1.01 gives 0.606.
  ASSERT_FALSE(packs.Get()->mips.empty());
  const platform::Image asDrawn = ViewMapchip::AsDrawn(*packs.Get());
  EXPECT_EQ(asDrawn.rgba,
            platform::BlendedWithFirstMip(*packs.Get(), platform::MipLevelAt(0.6f * 1.01f)).rgba)
      << "at the views' zoom, as large as the ground is drawn";
  auto sprites = Record([&] { field.DrawChips(*MainSprite, {}, 0, 0, 2, 1, kScreen); });
  EXPECT_EQ(CellsOf(sprites), 2);
  const auto front = Record([&] { field.DrawFrontChips(*MainSprite, {}, 0, 0, 2, 1, kScreen); });
  ASSERT_EQ(front.size(), 1u);
  sprites.insert(sprites.end(), front.begin(), front.end());
  for (const auto& sprite : sprites) {
    EXPECT_EQ(sprite.texture->rgba, asDrawn.rgba);
    EXPECT_TRUE(sprite.texture->mips.empty());
    EXPECT_EQ(sprite.state.sampler,
              (platform::SamplerState{platform::Filter::None, platform::Filter::None,
                                      platform::Filter::None, 1}))
        << "a level blended again would blur it";
  }
}

TEST_F(FieldMapTest, FrontChipsAreDrawnWhenTheirCentresLieInTheRectangle) {
  // Front chips at cell centres 0.5, 1.5, 2.5 and 3.5 cells across.
  Serve({{kBase, "5, 6, 45, 0"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  const auto sprites = Record([&] { field.DrawFrontChips(*MainSprite, {}, 1, 0, 3, 1, kScreen); });
  ASSERT_EQ(sprites.size(), 2u);
  // Chips lie ten to a row in the picture, so 45 is row 4, column 5, at (320, 256). Unlike ground
  // chips, front chips are drawn at exactly 64 pixels.
  EXPECT_EQ(sprites[0].source, (platform::Rect{384, 0, 448, 64}));
  EXPECT_EQ(sprites[1].source, (platform::Rect{320, 256, 384, 320}));
  EXPECT_FLOAT_EQ(sprites[0].Depth(), 0.065f);
  EXPECT_EQ(sprites[0].state.sampler.magnification, platform::Filter::None);
  EXPECT_EQ(sprites[0].state.sampler.minification, platform::Filter::None);
  EXPECT_FLOAT_EQ(sprites[0].Place(64, 64).x - sprites[0].Place(0, 0).x, 64);
  // Of those, the one that lies wholly right of the screen is left out.
  const auto left = Record([&] {
    field.DrawFrontChips(*MainSprite, {}, 1, 0, 3, 1, {0, 0, 128, 64});
  });
  // Chip 45 covers 128 to 192 and merely touches a screen that ends at 128, so it does not count
  // as visible.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].source, sprites[0].source);
}

TEST_F(FieldMapTest, EqualOpaqueNeighboursAreOneSpriteReachingAsFarAsTheirChipsWould) {
  Serve({{kBase, "1, 1, 1, 2\n1, 1, 1, 1\n0, 1, 1, 1"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  ASSERT_TRUE(field.IsOpaqueGround(1));
  ASSERT_TRUE(field.IsOpaqueGround(2));
  // The numbers are chip, column, row, width and height. From (0, 0) the rectangle reaches three
  // cells right, up to the 2, and two rows down, as the third begins with the empty cell. The rest
  // of chip 1 becomes column 3 of rows 1 and 2, then two cells of row 2, so the eleven ground
  // cells are covered once each.
  EXPECT_THAT(field.GroundRects(),
              ElementsAre(GroundRect{1, 0, 0, 3, 2}, GroundRect{2, 3, 0, 1, 1},
                          GroundRect{1, 3, 1, 1, 2}, GroundRect{1, 1, 2, 2, 1}))
      << "the cell of kind 0 has no ground";
  const auto sprites = Record([&] { field.DrawChips(*MainSprite, {}, 0, 0, 4, 3, kScreen); });
  ASSERT_EQ(sprites.size(), 4u);
  const auto& square = sprites[0];
  ASSERT_TRUE(square.repeat.has_value());
  EXPECT_EQ(*square.repeat, (platform::Vec2{3, 2}));
  EXPECT_EQ(square.source, (platform::Rect{64, 0, 128, 64}));
  EXPECT_EQ(square.state.blend, platform::kNoBlend);
  // As far past the cells' outer edges as one chip drawn alone reaches past its own.
  const platform::Vec3 topLeft = square.Place(0, 0);
  // The overhang is half of 0.64 on each side. Scaling the merged 192 pixels by 1.01 as a whole
  // would give 0.96 instead, and the edge would depend on how many cells were joined.
  const platform::Vec3 bottomRight = square.Place(192, 128);
  EXPECT_NEAR(topLeft.x, -0.32, 1e-3);
  EXPECT_NEAR(topLeft.y, -0.32, 1e-3);
  EXPECT_NEAR(bottomRight.x, 192.32, 1e-3);
  EXPECT_NEAR(bottomRight.y, 128.32, 1e-3);
  EXPECT_FLOAT_EQ(topLeft.z, 0.99f);
  // Only what the cell range holds: the lower right corner alone.
  const auto corner = Record([&] { field.DrawChips(*MainSprite, {}, 2, 1, 4, 3, kScreen); });
  EXPECT_EQ(CellsOf(corner), 4);
  // Four cells in three sprites: one cell of the square, the two of column 3, and one from the
  // rectangle in row 2.
  ASSERT_EQ(corner.size(), 3u);
  EXPECT_EQ(*corner[0].repeat, (platform::Vec2{1, 1})) << "of the square, only cell (2, 1)";
  EXPECT_NEAR(corner[0].Place(0, 0).x, 128 - 0.32, 1e-3);
  EXPECT_NEAR(corner[0].Place(0, 0).y, 64 - 0.32, 1e-3);
}

TEST_F(FieldMapTest, OnlyGroundChipsWhoseTurnedBoundsMeetTheScreenAreDrawn) {
  Serve({{kBase, "1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  struct Case {
    const char* name;
    platform::Matrix view;
    platform::Rect screen;
    int drawn;
  };
  // A chip spans 64 pixels plus 0.32 on each side. Moved by -100, chip 0 ends left of the screen
  // and chips 1 to 4 reach into it. In the right half chip 9 counts too, as it ends at 640.32, so
  // 9 to 19 make eleven.
  const Case cases[] = {
      {"the first four reach into 200 pixels", {}, {0, 0, 200, 100}, 4},
      {"moved left by more than a chip",
       platform::MatrixTranslation(-100, 0, 0),
       {0, 0, 200, 100},
       4},
      // Chip k's centre turns to (45k, 45k + 45), and its bounds widen to 46 each side.
      {"turned by an eighth: the row runs down out of the screen",
       platform::MatrixRotationZ(std::numbers::pi_v<float> / 4),
       {0, 0, 200, 100},
       3},
      {"the right half of the screen", {}, {640, 0, 1280, 720}, 11},
      {"nothing above the screen", platform::MatrixTranslation(0, 100, 0), {0, 0, 1280, 35}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CellsOf(Record([&] { field.DrawChips(*MainSprite, c.view, 0, 0, 20, 1, c.screen); })),
              c.drawn);
  }
}

TEST_F(FieldMapTest, TheOpaqueGroundOfEveryStageIsDrawnWithoutBlending) {
  for (const char* base : {"data/stage/stage01_ev01.me4", "data/stage/stage02_ev01.me4",
                           "data/stage/stage03_ev01.me4", "data2/stage/stage05_ev01.me4"}) {
    SCOPED_TRACE(base);
    FieldMap stageField(world.get(), nullptr, nullptr, nullptr, &effects);
    ASSERT_EQ(stageField.Load(base), S_OK);
    const auto sprites = Record([&] {
      stageField.DrawChips(*MainSprite, {}, 0, 0, 999, 999, {0, 0, 99999, 99999});
    });
    ASSERT_FALSE(sprites.empty());
    std::size_t opaque = 0;
    for (const auto& sprite : sprites) {
      const bool unblended = sprite.state.blend == platform::kNoBlend;
      opaque += unblended ? 1 : 0;
      // By the picture itself: a chip with a hole in it keeps its blending.
      const int chip = sprite.source.top / 64 * 10 + sprite.source.left / 64;
      // The chip number is worked back from the source rectangle: top 256 and left 320 make 4 * 10
      // + 5 = 45. Blending must agree both with the field's own answer and with the pixels of the
      // picture.
      EXPECT_EQ(unblended, stageField.IsOpaqueGround(chip));
      EXPECT_EQ(unblended, platform::IsOpaqueArea(*ViewMapchip::Picture.Get(), sprite.source));
    }
    // Stricter than the loop, which would accept a blended chip with a hole: in these four maps a
    // single blended ground sprite fails the test.
    EXPECT_EQ(opaque, sprites.size());
  }
}

TEST_F(FieldMapTest, AKindZeroCellCoversWithChipZeroAndHasNoGround) {
  Serve({{kBase, "0"}});
  ASSERT_EQ(field.Load(kBase), S_OK);
  EXPECT_THAT(Record([&] { field.DrawChips(*MainSprite, {}, 0, 0, 1, 1, kScreen); }), IsEmpty());
  const auto front = Record([&] { field.DrawFrontChips(*MainSprite, {}, 0, 0, 1, 1, kScreen); });
  // Chip 0 is drawn in the front layer alone. A cell whose text is no number ends up the same way,
  // since it reads as kind 0.
  ASSERT_EQ(front.size(), 1u);
  EXPECT_EQ(front[0].source, (platform::Rect{0, 0, 64, 64}));
}

}  // namespace
}  // namespace ostrel_game
