/*
 * Restarts nine effects at fixed intervals, placed by the middle of their tiles. The kExhibits
 * table pairs a label and a period with a function that builds the effect; Update calls it when
 * the frame count is a multiple of the period and then advances the shared list, and Draw paints
 * ground and labels before the effects. Tiles are in screen pixels, while effects live in world
 * pixels, larger by 1 / kZoom.
 */
#include "tests/scenes/effect_gallery.h"

#include "tests/support/fixtures.h"

namespace test_support {
namespace {

using namespace ostrel_game;
using Effect = std::shared_ptr<EffectBase>;

/// As in a stage.
constexpr float kZoom = 0.6f;
constexpr float kUp = -std::numbers::pi_v<float> / 2;

struct Exhibit {
  const char* label;
  int period;
  // A plain function pointer, so the table's lambdas capture nothing and state Effect as their
  // return type; without that, one returning make_shared<Smoke3> would have another type and not
  // convert.
  Effect (*make)(float x, float y);
};

const Exhibit kExhibits[EffectGallery::kTileCount] = {
    {"爆発 Explosion2", 18,
     [](float x, float y) -> Effect { return Explosion2::CreateShared(x, y, 2.4f); }},
    {"噴煙 Smoke1", 9, [](float x, float y) -> Effect { return Smoke1::CreateShared(x, y); }},
    {"結界 Smoke2", 20, [](float x, float y) -> Effect { return Smoke2::CreateShared(x, y); }},
    {"土煙 Smoke3", 18,
     [](float x, float y) -> Effect { return std::make_shared<Smoke3>(x, y, 0); }},
    {"必殺 Flash1", 18,
     [](float x, float y) -> Effect { return std::make_shared<Flash1>(x, y, 0, kUp); }},
    {"妖術 Flash2", 18,
     [](float x, float y) -> Effect { return Flash2::CreateShared(x, y, 0.1f, 0); }},
    {"砲火 Shot1", 18,
     [](float x, float y) -> Effect { return std::make_shared<Shot1>(x, y + 80, kUp); }},
    {"命中 BulletHitEffect1", 18,
     [](float x, float y) -> Effect {
       return BulletHitEffect1::CreateShared(x, y, platform::ColorF{0.902f, 0.196f, 0.196f, 1});
     }},
    {"撃破 EnemyDeathEffect1", 18,
     [](float x, float y) -> Effect {
       return EnemyDeathEffect1::CreateShared(x, y, platform::ColorF{1, 0.7f, 0.4f, 1});
     }},
};

}  // namespace

std::shared_ptr<GameModeBase> EffectGallery::Update() {
  for (int i = 0; i < kTileCount; ++i) {
    // Frame 0 is a multiple of all periods, so the nine start together; with periods of 9, 18 and
    // 20 they do so again at frame 180.
    if (frame_ % kExhibits[i].period != 0) continue;
    const platform::Rect tile = Tile(i);
    // Tile 4 is centred on (639, 360) on the screen, which gives (1065, 600) in the world.
    effects_.Add(kExhibits[i].make(static_cast<float>(tile.left + tile.right) / 2 / kZoom,
                                   static_cast<float>(tile.top + tile.bottom) / 2 / kZoom));
  }
  ++frame_;
  effects_.Update();
  return shared_from_this();
}

void EffectGallery::Draw(platform::SpriteBatch& sprite, platform::Font& font) {
  static const platform::Texture ground = ToTexture(RowImage({0xFF1E3038}));
  sprite.Begin(platform::kSpriteBlendAndSort);
  sprite.SetTransform(platform::MatrixScaling(1280, 720, 1));
  sprite.Draw(ground, {}, {}, {0, 0, 0.99f}, platform::kWhite);
  for (int i = 0; i < kTileCount; ++i) {
    sprite.SetTransform(platform::MatrixScaling(0.25f, 0.25f, 1) *
                        platform::MatrixTranslation(static_cast<float>(Tile(i).left + 12),
                                                    static_cast<float>(Tile(i).top + 12), 0.5f));
    font.DrawText(sprite, kExhibits[i].label, {}, platform::DT_NOCLIP, 0xFFF6ECD0);
  }
  sprite.End();
  DrawEffectsInView({0, 0, 34, 19}, effects_, sprite, platform::MatrixScaling(kZoom, kZoom, 1));
}

}  // namespace test_support
