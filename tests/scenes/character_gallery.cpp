/*
 * Shows three characters moving in step, and three items, as a game mode driven by a scripted pad
 * instead of a player. The constructor installs the pad, loads the pictures and builds the
 * characters on one shared world, effect list and pair of managers. Update sends them home at the
 * start of a loop, writes the pad for the frame and steps everything; Draw paints the tiles in a
 * batch of its own and afterwards the world scaled by kZoom. Tiles are in screen pixels and
 * positions in world pixels, so Home divides by the zoom.
 */
#include "tests/scenes/character_gallery.h"

#include <numbers>
#include <stdexcept>

#include "actors/characters/create_character.h"
#include "actors/items/items.h"
#include "app/globals.h"
#include "engine/input/devices.h"
#include "platform/testing/scripted_input.h"
#include "tests/support/fixtures.h"

namespace test_support {
namespace {

using namespace ostrel_game;

/// As in a stage.
constexpr float kZoom = 0.6f;
constexpr float kUp = -std::numbers::pi_v<float> / 2;

struct Exhibit {
  CharacterKind kind;
  WeaponKind weapon;
  const char* label;
};

const Exhibit kExhibits[CharacterGallery::kTileCount] = {
    {CharacterKind::Kappa, WeaponKind::AssaultRifle, "河童"},
    {CharacterKind::Yuko, WeaponKind::ShotGun, "小豆洗い"},
    {CharacterKind::Hina, WeaponKind::Special, "座敷童子"},
};

/// Where a character starts its loop, in world pixels.
platform::Vec2 Home(int tile) {
  // Tile 1 spans 426 to 852, so its centre 639 becomes 639 / 0.6 = 1065 in the world, and the
  // height is 330 / 0.6 = 550.
  const platform::Rect area = CharacterGallery::Tile(tile);
  return {static_cast<float>(area.left + area.right) / 2 / kZoom, 330 / kZoom};
}

/// Never destroyed: the shell closes the devices at exit, after every mode is gone.
platform::testing::ScriptedInput& Input() {
  static auto& input = *new platform::testing::ScriptedInput;
  return input;
}

}  // namespace

CharacterGallery::CharacterGallery() {
  // Choreograph writes pads[0] without a check, so one pad must exist before the first Update.
  Input().pads.assign(1, platform::PadSnapshot{});
  InitInputDevices(Input());
  if (Failed(bullets_.LoadResources()) || Failed(objects_.LoadResources())) {
    throw std::runtime_error("the bullets' or the items' pictures do not load");
  }
  for (int i = 0; i < kTileCount; ++i) {
    const PlayerSetup setup{.character = kExhibits[i].kind, .weaponKind = kExhibits[i].weapon};
    // All answer the same pad, so that they move as one.
    characters_.push_back(CreateCharacter(setup, 0,
                                          {.world = world_.get(),
                                           .effects = &effects_,
                                           .bullets = &bullets_,
                                           .objects = &objects_,
                                           .sharedMaxHitPoint = &sharedMax_}));
    if (Failed(characters_.back()->Initialize()))
      throw std::runtime_error("a character does not load");
  }
  // Reaches into characters_ for all the tiles, so it has to follow the loop that fills it.
  GoHome();
  const platform::Vec2 home = Home(1);
  // World height 1050 is 630 on the screen, below the tiles' end at 500; 220 to a side is 132
  // pixels there.
  objects_.Add(std::make_shared<HPRecoverItem>(), home.x - 220, 1050, 0);
  objects_.Add(std::make_shared<HPUpItem>(), home.x, 1050, 0);
  objects_.Add(std::make_shared<WeaponItem>(), home.x + 220, 1050, 0);
}

// Members go in reverse order of declaration: the characters first, then the managers, the effects
// and the world they were given pointers to.
CharacterGallery::~CharacterGallery() = default;

void CharacterGallery::GoHome() {
  for (int i = 0; i < kTileCount; ++i) {
    CharacterBase& character = *characters_[i];
    character.ResetActionState();
    character.SetPosition(Home(i).x, Home(i).y);
    character.SetAngle(kUp);
    // Speed left from the last loop would carry the character off its place.
    if (character.GetBody()) character.GetBody()->SetVelocityPixels(0, 0);
  }
}

void CharacterGallery::Choreograph() {
  // Update raises frame_ first, so the update that goes home plays f = 1, and f = 0 comes in the
  // last update before the next return.
  const int f = frame_ % kPeriod;
  // A fresh pad each time: whatever no branch sets is released, as in frames 30 to 39.
  platform::PadSnapshot pad;
  std::int32_t& x = pad.axes[0];
  std::int32_t& y = pad.axes[1];
  std::int32_t& turn = pad.axes[2];
  // Half pushes walk slowly enough to stay in the tile.
  if (f < 30) {
    y = -600;
    turn = 220;
  } else if (f == 40 || f == 41) {
    x = -1000;
    pad.buttons[3] = true;  // Dodge to the left.
  } else if (f >= 60 && f < 90) {
    y = 600;
    turn = -220;
  } else if (f == 100 || f == 101) {
    pad.buttons[1] = true;  // The special attack.
  } else if (f >= 140 && f < 175) {
    pad.buttons[5] = true;  // Fire.
    turn = 200;
  } else if (f == 190 || f == 191) {
    x = 1000;
    pad.buttons[3] = true;
  }
  Input().pads[0] = pad;
}

std::shared_ptr<GameModeBase> CharacterGallery::Update() {
  if (frame_ % kPeriod == 0) GoHome();
  ++frame_;
  Choreograph();
  world_->Step();
  bullets_.Update();
  for (const auto& character : characters_) character->Update();
  objects_.Update();
  effects_.Update();
  return shared_from_this();
}

void CharacterGallery::Draw(platform::SpriteBatch& sprite, platform::Font& font) {
  static const platform::Texture ground = ToTexture(RowImage({0xFF1E3038}));
  static const platform::Texture line = ToTexture(RowImage({0xFF3A5060}));
  sprite.Begin(platform::kSpriteBlendAndSort);
  sprite.SetTransform(platform::MatrixScaling(1280, 720, 1));
  sprite.Draw(ground, {}, {}, {0, 0, 0.99f}, platform::kWhite);
  for (int i = 0; i < kTileCount; ++i) {
    const platform::Rect tile = Tile(i);
    // Lines are two pixels wide from a tile's right edge; the last, at 3 * 426 = 1278, fills the
    // screen's final two columns.
    sprite.SetTransform(platform::MatrixScaling(2, 720, 1) *
                        platform::MatrixTranslation(static_cast<float>(tile.right), 0, 0));
    sprite.Draw(line, {}, {}, {0, 0, 0.98f}, platform::kWhite);
    const CharacterBase& character = *characters_[i];
    const auto left = static_cast<float>(tile.left);
    sprite.SetTransform(platform::MatrixTranslation(left + 10, 10, 0.5f));
    if (character.Face().IsSet()) {
      sprite.Draw(character.Face().Get(), {}, {}, {}, platform::kWhite);
    }
    sprite.SetTransform(platform::MatrixTranslation(left + 240, 14, 0.5f));
    if (character.MortalAttackIcon().IsSet()) {
      sprite.Draw(character.MortalAttackIcon().Get(), {}, {}, {}, platform::kWhite);
    }
    sprite.SetTransform(platform::MatrixScaling(0.3f, 0.3f, 1) *
                        platform::MatrixTranslation(left + 84, 24, 0.4f));
    font.DrawText(sprite, kExhibits[i].label, {}, platform::DT_NOCLIP, 0xFFF6ECD0);
    sprite.SetTransform(platform::MatrixScaling(0.22f, 0.22f, 1) *
                        platform::MatrixTranslation(left + 250, 44, 0.4f));
    font.DrawTextCp932(sprite, character.MortalAttackName(), {}, platform::DT_NOCLIP, 0xFFF6ECD0);
  }
  // The tiles' batch is closed before the managers and characters get the sprite with the world's
  // view.
  sprite.End();
  const platform::Matrix view = platform::MatrixScaling(kZoom, kZoom, 1);
  objects_.Draw(sprite, view);
  for (const auto& character : characters_) character->Draw(sprite, view);
  bullets_.Draw(sprite, view);
  for (const auto& character : characters_) character->DrawFrontEffect(sprite, view);
  DrawEffectsInView({-1, -1, 40, 24}, effects_, sprite, view);
}

}  // namespace test_support
