/*
 * Checks sprites at two stages on their way to the screen. Record shows what a batch hands to the
 * device, in which order and with which state; DrawList shows how sprites become vertices and draw
 * calls, and needs no graphics context for it. The second stage is where sprites that cannot show
 * are dropped, neighbours are joined, and each call is marked as repeated or pixel-aligned.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/gl/draw_list.h"
#include "tests/support/headless_game.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using namespace test_support;

class SpriteBatchTest : public ::testing::Test, protected HeadlessGame {
 protected:
  /// The colour doubles as the sprite's name.
  void Draw(Color name, float depth) { batch.Draw(texture, {}, {}, {0, 0, depth}, name); }
  // Returns the colours in the order the sprites reach the device, which makes a test of sorting a
  // comparison of short lists.
  std::vector<Color> Order(const std::function<void()>& draw) {
    std::vector<Color> names;
    for (const auto& sprite : Record(draw)) names.push_back(sprite.color);
    return names;
  }

  SpriteBatch batch{*device};
  Texture texture = ToTexture(SolidImage(4, 2, kWhite));
};

TEST_F(SpriteBatchTest, SortsByTransformedDepthStablyAndNeverAcrossAFlush) {
  const auto draw = [this](std::uint32_t flags) {
    batch.Begin(flags);
    batch.SetTransform({});
    Draw(1, 0.25f);
    Draw(2, 0.5f);
    Draw(3, 0.25f);
    batch.SetTransform(MatrixTranslation(0, 0, 0.5f));
    Draw(4, 0.25f);
    batch.Flush();
    Draw(5, 0.5f);
    batch.End();
  };
  // The transform lifts sprite 4 to 0.25 + 0.5 = 0.75, the farthest, so it goes first, followed by
  // 2 at 0.5. Sprites 1 and 3 tie at 0.25 and keep their order, and 5 comes last despite its depth
  // because the flush has already sent the others.
  EXPECT_THAT(Order([&] { draw(kSpriteBlendAndSort); }), ElementsAre(4, 2, 1, 3, 5));
  EXPECT_THAT(Order([&] { draw(kSpriteAlphaBlend); }), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(SpriteBatchTest, StateSetInsideABatchStaysInsideIt) {
  const auto sprites = Record([this] {
    batch.Begin(kSpriteBlendAndSort);
    device->SetBlend(kAdditiveBlend);
    device->SetMinFilter(Filter::Point);
    Draw(1, 0);
    batch.End();
    batch.Begin(kSpriteBlendAndSort);
    Draw(2, 0);
    batch.End();
  });
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].state.blend, kAdditiveBlend);
  EXPECT_EQ(sprites[0].state.sampler.minification, Filter::Point);
  // The second batch sets no state of its own, so it must find alpha blending and linear filtering
  // again, not what the first one left on the device.
  EXPECT_EQ(sprites[1].state.blend, kAlphaBlend);
  EXPECT_EQ(sprites[1].state.sampler.minification, Filter::Linear);
}

TEST_F(SpriteBatchTest, IgnoresAnEmptyTextureAndDrawsOutsideABatch) {
  // Sprite 1 comes before Begin and is dropped, sprite 2 is refused for want of a texture, and
  // neither keeps sprite 3 from being drawn.
  EXPECT_THAT(Order([this] {
                Draw(1, 0);
                batch.Begin(kSpriteBlendAndSort);
                EXPECT_EQ(batch.Draw(nullptr, {}, {}, {}, 2), E_FAIL);
                Draw(3, 0);
                batch.End();
              }),
              ElementsAre(3));
}

TEST_F(SpriteBatchTest, NeighboursOfOneTextureAndStateShareADrawCall) {
  const Sprite same[] = {{texture}};
  const Sprite other[] = {{ToTexture(SolidImage(1, 1, kWhite))}};
  DrawList list;
  list.Add(same, {kAlphaBlend});
  list.Add(same, {kAlphaBlend});
  list.Add(same, {kAdditiveBlend});
  list.Add(other, {kAdditiveBlend});
  std::vector<int> quads;
  // A quad is two triangles, hence six vertices. The first two sprites join although they were
  // added separately; the third differs in blend and the fourth in texture, so each opens a new
  // call.
  for (const auto& call : list.Calls()) quads.push_back(call.vertexCount / 6);
  EXPECT_THAT(quads, ElementsAre(2, 1, 1));
}

TEST_F(SpriteBatchTest, TheRendererLeavesOutSpritesThatCannotShow) {
  VisibleParts parts;
  const Texture clear = ToTexture(SolidImage(8, 8, 0x00FFFFFF));
  const RenderState view{kAlphaBlend, {}, {0, 0, 100, 100}};
  const auto at = [&](float x, Color color, const Texture& picture) {
    return Sprite{picture, {0, 0, picture->width, picture->height}, {}, {x, 0, 0.5f}, {}, color};
  };
  // The picture is 4 wide, so the sprite at -4 ends at 0 and the one at 100 begins where the view
  // ends: both touch it without covering a pixel. The one at 96 just fits and has the lowest
  // opacity that still shows, so it has to stay.
  const Sprite sprites[] = {at(10, kWhite, texture), at(100, kWhite, texture),
                            at(-4, kWhite, texture), at(20, 0x00FFFFFF, texture),
                            at(30, kWhite, clear),   at(96, 0x01FFFFFF, texture)};
  DrawList list;
  list.Add(sprites, view, &parts);
  std::vector<float> lefts;
  for (const auto& call : list.Calls()) {
    // Each step of six lands on a quad's first vertex, its top left corner.
    for (int v = call.firstVertex; v < call.firstVertex + call.vertexCount; v += 6) {
      lefts.push_back(list.Vertices()[v].position.x);
    }
  }
  // Past the viewport's right edge, exactly on its left one, fully transparent, all clear.
  EXPECT_THAT(lefts, ElementsAre(10, 96));
  // Sprites are left out only when VisibleParts is passed; without it all six are turned into
  // vertices.
  DrawList plain;
  plain.Add(sprites, view);
  EXPECT_EQ(plain.Vertices().size(), 6u * std::size(sprites)) << "as the benchmarks count them";
}

TEST_F(SpriteBatchTest, ARepeatedSpriteIsOneQuadOverItsCopiesInACallOfItsOwn) {
  const Texture sheet = ToTexture(SolidImage(40, 20, kWhite));
  const auto sprites = Record([&] {
    batch.Begin(kSpriteBlendAndSort);
    // A count of zero or one that is not a number is refused in either direction and records
    // nothing, which leaves one sprite below.
    EXPECT_EQ(batch.DrawRepeated(sheet, {10, 0, 20, 20}, {0, 1}, {}, {}, kWhite), E_FAIL);
    EXPECT_EQ(batch.DrawRepeated(sheet, {10, 0, 20, 20}, {2, std::nanf("")}, {}, {}, kWhite),
              E_FAIL);
    EXPECT_EQ(
        batch.DrawRepeated(sheet, {10, 0, 20, 20}, {3, 2}, {15, 20, 0}, {100, 50, 0.5f}, kWhite),
        S_OK);
    batch.End();
  });
  ASSERT_EQ(sprites.size(), 1u);
  ASSERT_TRUE(sprites[0].repeat.has_value());
  EXPECT_EQ(*sprites[0].repeat, (Vec2{3, 2}));

  VisibleParts parts;
  DrawList list;
  const RenderState view{kNoBlend, {}, {0, 0, 1280, 720}};
  const Sprite once{sheet, {10, 0, 20, 20}, {}, {0, 0, 0.5f}};
  // All three share a texture and a state, so only the repeat can split them into three calls. The
  // first sprite fills vertices 0 to 5, which puts the repeated quad at 6.
  const Sprite both[] = {once, sprites[0], once};
  list.Add(both, view, &parts);
  std::vector<bool> repeated;
  for (const auto& call : list.Calls()) repeated.push_back(call.repeated);
  EXPECT_THAT(repeated, ElementsAre(false, true, false)) << "a repeated quad takes its own shader";
  // Its corners: three copies of 10 across and two of 20 down, about its centre (15, 20).
  const Vertex* quad = &list.Vertices()[6];
  // The first corner is the position less the centre, 100 - 15 = 85 and 50 - 20 = 30; the last
  // lies 3 * 10 and 2 * 20 further on, at 115 and 70.
  EXPECT_FLOAT_EQ(quad[0].position.x, 85);
  EXPECT_FLOAT_EQ(quad[0].position.y, 30);
  EXPECT_FLOAT_EQ(quad[5].position.x, 115);
  EXPECT_FLOAT_EQ(quad[5].position.y, 70);
  EXPECT_FLOAT_EQ(quad[5].texel.x, 3) << "counted in copies";
  EXPECT_FLOAT_EQ(quad[5].texel.y, 2);
  // The source is a fraction of the sheet: it starts at 10 / 40 and is 10 / 40 wide, and it takes
  // the full height of 20.
  EXPECT_FLOAT_EQ(quad[0].source.left, 0.25f);
  EXPECT_FLOAT_EQ(quad[0].source.width, 0.25f);
  EXPECT_FLOAT_EQ(quad[0].source.top, 0);
  EXPECT_FLOAT_EQ(quad[0].source.height, 1);
}

TEST_F(SpriteBatchTest, OnlyACallOfSpritesLyingTexelForPixelIsSampledPointByPoint) {
  const auto at = [&](const Matrix& transform, Vec3 position = {10, 20, 0.5f}) {
    return Sprite{texture, {0, 0, 4, 2}, {}, position, transform};
  };
  // Spans as wide and as tall as the picture, on whole pixels, yet not square to the screen.
  const Vec3 origin{0, 0, 0.5f};
  const auto slanted = [](int row, int column) {
    Matrix slant;
    // On a picture of 4 by 2 this shifts the lower edge by 2 * 0.5 = 1 pixel or the right edge by
    // 4 * 0.5 = 2, so every corner still lies on a whole pixel.
    slant.m[row][column] = 0.5f;
    return slant;
  };
  struct Case {
    const char* name;
    Sprite sprite;
    bool aligned;
  };
  // A sixth of a turn has a cosine of one half, which cancels the doubling: 4 * 2 * 0.5 = 4 across
  // and 2 * 2 * 0.5 = 2 down. Comparing those spans alone would take the sprite for aligned, as it
  // would the slanted ones.
  const Case cases[] = {
      {"at its own size on whole pixels", at({}), true},
      {"moved by whole pixels", at(MatrixTranslation(-3, 7, 0.25f)), true},
      {"a tiny rounding off a whole pixel", at({}, {10.0001f, 20, 0.5f}), true},
      {"half a pixel off", at({}, {10.5f, 20, 0.5f}), false},
      {"a fifth of a pixel down", at(MatrixTranslation(0, 0.2f, 0)), false},
      {"twice as large", at(MatrixScaling(2, 2, 1)), false},
      {"a little smaller", at(MatrixScaling(0.99f, 1, 1)), false},
      {"mirrored", at(MatrixScaling(-1, 1, 1)), false},
      {"turned a quarter", at(MatrixRotationZ(std::numbers::pi_v<float> / 2)), false},
      {"twice as large, turned a sixth",
       at(MatrixScaling(2, 2, 1) * MatrixRotationZ(std::numbers::pi_v<float> / 3), origin), false},
      {"slanted across", at(slanted(1, 0), origin), false},
      {"slanted down", at(slanted(0, 1), origin), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.Add(std::span(&c.sprite, 1), {kAlphaBlend});
    ASSERT_EQ(list.Calls().size(), 1u);
    EXPECT_EQ(list.Calls()[0].pixelAligned, c.aligned);
  }
  // One sprite of a call that is not aligned takes the call's filters back.
  DrawList mixed;
  // The sprite that is off by half a pixel stands between two aligned ones, so neither the first
  // nor the last may decide for the call.
  const Sprite both[] = {at({}), at({}, {10.5f, 20, 0.5f}), at({})};
  mixed.Add(both, {kAlphaBlend});
  ASSERT_EQ(mixed.Calls().size(), 1u);
  EXPECT_FALSE(mixed.Calls()[0].pixelAligned);
  // Neither is a repeated sprite, which samples inside its copies.
  DrawList repeated;
  Sprite copies = at({});
  // The same sprite is aligned without a repeat, as the first case shows, so the repeat alone
  // makes the difference.
  copies.repeat = Vec2{2, 1};
  repeated.Add(std::span(&copies, 1), {kAlphaBlend});
  EXPECT_FALSE(repeated.Calls()[0].pixelAligned);
}

}  // namespace
}  // namespace platform
