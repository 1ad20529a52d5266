/*
 * Checks how each effect looks at chosen ages, when it ends, and how the effect list updates,
 * drops and draws. A table pairs a function that makes an effect with the sprites expected after
 * given numbers of updates. The tests add effects to a list, update it and record what is drawn.
 * Random values are reproducible because the generator is seeded before an effect is made.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "app/globals.h"
#include "engine/random.h"
#include "tests/support/effect_pictures.h"
#include "tests/support/headless_game.h"

namespace ostrel_game {
namespace {

using namespace test_support;
using platform::kAdditiveBlend;
using platform::kAlphaBlend;
using platform::kWhite;
using ::testing::ElementsAre;

// The first draws after seeding with 5489.
constexpr double kDraw[] = {0.81472369, 0.13547700, 0.90579193, 0.83500859};
constexpr double kPi = std::numbers::pi;

// The sprite expected after this many updates: the angle is in radians, the drift in pixels from
// the starting point.
struct Frame {
  int updates;
  platform::Rect source;
  double scale;
  double angle;
  platform::Color color = kWhite;
  double driftX = 0;
  double driftY = 0;
};

struct Kind {
  std::string picture;
  // A function and not a finished effect, because the effect draws its random values while being
  // made, which must happen after seeding.
  std::function<std::shared_ptr<EffectBase>()> make;
  // The update that removes the effect: it is still drawn after lastUpdate - 1 of them.
  int lastUpdate;
  platform::BlendState blend;
  // The texture pixel that stays on the effect's position however it is scaled or turned.
  platform::Vec2 pivot;
  std::vector<Frame> frames;
};

constexpr platform::Rect kSmall{0, 0, 64, 64};
constexpr platform::Rect kLarge{0, 0, 128, 128};
// The angle grows by 0.1 an update, from 1 to 1.9 after nine, and the picture moves on one cell,
// to 9 * 128 = 1152.
const std::vector<Frame> kFlashFrames = {{0, kLarge, 5, 1 + kPi / 2},
                                         {9, {1152, 0, 1280, 128}, 5, 1.9 + kPi / 2}};

const Kind kKinds[] = {
    {"explosion2",
     [] { return Explosion2::CreateShared(100, 200, 2.5f); },
     16,
     kAlphaBlend,
     {64, 64},
     {{0, kLarge, 2.5, kDraw[0] * 2 * kPi}, {15, {1920, 0, 2048, 128}, 2.5, kDraw[0] * 2 * kPi}}},
    {"smoke1",
     [] { return Smoke1::CreateShared(100, 200); },
     50,
     kAlphaBlend,
     {32, 32},
     {{1, kSmall, 0.5, kDraw[1] * 2 * kPi - 0.03, 0xF9FFFFFF},
      {49, kSmall, 0.5, kDraw[1] * 2 * kPi - 49 * 0.03, 0x05FFFFFF}}},
    {"smoke2",
     [] { return Smoke2::CreateShared(100, 200); },
     121,
     kAdditiveBlend,
     {32, 32},
     {{10, kSmall, 0.3, kDraw[3] * 2 * kPi - 0.2, 0xFF3264C8, 2 * kDraw[2], 2 * kDraw[1]},
      {61, kSmall, 1.8, kDraw[3] * 2 * kPi - 1.22, 0xFF3264C8, 12.2 * kDraw[2], 12.2 * kDraw[1]},
      {120, kSmall, 0.03, kDraw[3] * 2 * kPi - 2.4, 0xFF3264C8, 24 * kDraw[2], 24 * kDraw[1]}}},
    {"smoke3",
     [] { return std::make_shared<Smoke3>(100, 200, 1); },
     13,
     kAdditiveBlend,
     {50, 60},
     {{1, {100, 0, 200, 100}, 1.75, 1}, {12, {1200, 0, 1300, 100}, 1.75, 1}}},
    {"flash1",
     [] { return std::make_shared<Flash1>(100, 200, 0.1f, 1); },
     10,
     kAdditiveBlend,
     {64, 64},
     kFlashFrames},
    {"flash2",
     [] { return Flash2::CreateShared(100, 200, 0.1f, 1); },
     10,
     kAdditiveBlend,
     {64, 64},
     kFlashFrames},
    {"shot1",
     [] { return std::make_shared<Shot1>(100, 200, 1); },
     14,
     kAdditiveBlend,
     {45, 96},
     {{1, {96, 0, 192, 96}, 2, 1 + kPi / 2}, {13, {1248, 0, 1344, 96}, 2, 1 + kPi / 2}}},
    {"bullethit1",
     [] {
       // The colour is still full after 7 updates, half after 8 and black after 9. Alpha stays at
       // FF, since black adds nothing under additive blending.
       return BulletHitEffect1::CreateShared(100, 200, platform::ColorF{1, 0.4f, 0, 1});
     },
     10,
     kAdditiveBlend,
     {32, 32},
     {{7, kSmall, 1.4, kDraw[0] * kPi, 0xFFFF6600},
      {8, kSmall, 1.6, kDraw[0] * kPi, 0xFF803300},
      {9, kSmall, 1.8, kDraw[0] * kPi, 0xFF000000}}},
    {"break1",
     [] {
       // The blue of 2 shows that fading comes before clamping: after two updates the factor is
       // 0.8, and 1.6 clamps to FF, where clamping first would give CC. Alpha does not fade.
       return EnemyDeathEffect1::CreateShared(100, 200, platform::ColorF{1, 0.5f, 2, 0.2f});
     },
     11,
     kAdditiveBlend,
     {64, 64},
     {{2, kLarge, 0.6, kDraw[0] * kPi, 0x33CC66FF}, {10, kLarge, 3, kDraw[0] * kPi, 0x33000000}}},
};

class EffectsTest : public ::testing::Test, protected HeadlessGame {
 protected:
  EffectsTest() { EXPECT_EQ(Start(), S_OK); }

  DrawnSprites DrawView(const platform::Rect& cells = {0, 0, 99, 99},
                        const platform::Matrix& view = {}) {
    return Record([&] { DrawEffectsInView(cells, effects, *MainSprite, view); });
  }

  void ExpectDrawn(const Kind& kind, const Frame& frame) {
    SCOPED_TRACE("after " + std::to_string(frame.updates) + " updates");
    const auto sprites = DrawView();
    ASSERT_EQ(sprites.size(), 1u);
    const auto& sprite = sprites[0];
    TextureHandle picture;
    EXPECT_EQ(picture.Load("data/texture/effect_" + kind.picture + ".png"), S_OK);
    EXPECT_EQ(sprite.texture, picture.Get());
    EXPECT_EQ(sprite.source, frame.source);
    EXPECT_EQ(sprite.color, frame.color);
    EXPECT_EQ(sprite.state.blend, kind.blend);
    const platform::Vec3 pivot = sprite.Place(kind.pivot.x, kind.pivot.y);
    EXPECT_NEAR(pivot.x, 100 + frame.driftX, 0.01);
    EXPECT_NEAR(pivot.y, 200 + frame.driftY, 0.01);
    EXPECT_EQ(pivot.z, 0.06f);
    const auto& m = sprite.transform.m;
    // Comparing cosine and sine makes whole turns irrelevant, so the table's angles need no
    // wrapping.
    EXPECT_NEAR(m[0][0], frame.scale * std::cos(frame.angle), 1e-3);
    EXPECT_NEAR(m[0][1], frame.scale * std::sin(frame.angle), 1e-3);
    EXPECT_EQ(m[1][1], m[0][0]);
  }

  EffectPictures pictures;
  EffectList effects;
};

TEST_F(EffectsTest, EachKindPlaysItsFramesAndEnds) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.picture);
    // Seeded again for each kind, so its first random value is kDraw[0] whatever ran before.
    RandomUnit::Seed(5489);
    effects.Add(kind.make());
    for (int updates = 0; updates < kind.lastUpdate; ++updates) {
      ASSERT_EQ(effects.size(), 1u) << "ended after " << updates;
      for (const Frame& frame : kind.frames) {
        if (frame.updates == updates) ExpectDrawn(kind, frame);
      }
      effects.Update();
    }
    ASSERT_EQ(effects.size(), 0u);
  }
}

TEST_F(EffectsTest, TheListDropsExactlyTheFinishedAndKeepsTheOrder) {
  effects.Add(Flash2::CreateShared(1, 0, 0, 0));
  effects.Add(Smoke1::CreateShared(2, 0));
  effects.Add(std::make_shared<Flash1>(3, 0, 0, 0));
  effects.Add(Flash2::CreateShared(4, 0, 0, 0));
  effects.Add(Explosion2::CreateShared(5, 0, 1));
  effects.Add(std::make_shared<Shot1>(6, 0, 0));
  // Held weakly to show that a finished effect is freed and not merely taken off the list.
  const std::weak_ptr finished = *effects.begin();
  // Both kinds of flash end at their tenth update. The smoke, explosion and shot last 50, 16 and
  // 14, so x positions 2, 5 and 6 remain.
  for (int frame = 0; frame < 10; ++frame) effects.Update();
  std::vector<float> order;
  for (const auto& sprite : DrawView()) order.push_back(sprite.transform.m[3][0]);
  EXPECT_THAT(order, ElementsAre(2, 5, 6));
  EXPECT_TRUE(finished.expired());
}

TEST_F(EffectsTest, AViewDrawsWhatLiesOnOrInsideItsBounds) {
  const std::pair<platform::Vec2, bool> cases[] = {
      {{192, 100}, true}, {{193, 100}, false}, {{-64, 100}, true}, {{-65, 100}, false},
      {{0, 64}, true},    {{0, 63}, false},    {{0, 128}, true},   {{0, 129}, false}};
  const auto view = platform::MatrixScaling(0.5f, 0.5f, 1) * platform::MatrixTranslation(640, 0, 0);
  for (const auto& [at, drawn] : cases) {
    effects.Clear();
    effects.Add(Explosion2::CreateShared(at.x, at.y, 1));
    // Cells are 64 pixels wide, so these bounds span x from -64 to 192 and y from 64 to 128, edges
    // included. They apply to map positions, before the view halves and shifts them.
    const auto sprites = DrawView({-1, 1, 3, 2}, view);
    ASSERT_EQ(sprites.size(), drawn ? 1u : 0u) << at.x << ", " << at.y;
    for (const auto& sprite : sprites) {
      EXPECT_EQ(sprite.Place(64, 64), (platform::Vec3{640 + at.x / 2, at.y / 2, 0.06f}));
    }
  }
}

}  // namespace
}  // namespace ostrel_game
