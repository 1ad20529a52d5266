/*
 * Runs six small firing lanes in one shared physics world. The constructor makes the shooters, and
 * Init loads the pictures and places shooters, walls and targets; it has to succeed before the
 * first Update. Update then steps the physics, moves the bullets and works the weapons, and Draw
 * shows the lot at one zoom. Shooters, loadouts and lanes share one index, and places are given
 * relative to a lane and turned into world pixels by InLane.
 */
#include "tests/scenes/weapon_range.h"

#include <cmath>
#include <numbers>

#include "actors/characters/create_character.h"
#include "actors/weapons/weapon_base.h"
#include "actors/weapons/weapon_catalogue.h"
#include "app/batch.h"
#include "tests/support/fixtures.h"

namespace test_support {
namespace {

using namespace ostrel_game;

/// As in a stage.
constexpr float kZoom = 0.6f;
// A lane is 426 by 360 on the screen, so 710 by 600 in world pixels.
constexpr float kLaneWidth = 426 / kZoom;
constexpr float kLaneHeight = 360 / kZoom;

// The start is in world pixels from the lane's top left corner. The angle is in radians: 0 faces
// right, and a negative one turns upwards because y grows downwards.
struct Loadout {
  CharacterKind character;
  WeaponKind kind;
  std::int32_t number;
  platform::Vec2 start;
  float angle;
};

/// One lane a weapon: the rifle and the shotgun at enemies before a wall, the launcher at a wall,
/// the missiles at an enemy off to the side, the bound gun in a closed room, and the mines along
/// the layer's walk.
constexpr Loadout kLoadouts[WeaponRange::kLaneCount] = {
    {CharacterKind::Kappa, WeaponKind::AssaultRifle, 0, {110, 330}, 0},
    {CharacterKind::Yuko, WeaponKind::ShotGun, 0, {110, 330}, 0},
    {CharacterKind::Hina, WeaponKind::RocketLauncher, 0, {110, 330}, 0},
    {CharacterKind::Kappa, WeaponKind::Missile, 0, {110, 480}, -0.3f},
    {CharacterKind::Yuko, WeaponKind::Special, 0, {170, 430}, -1.0f},
    {CharacterKind::Hina, WeaponKind::Special, 10, {120, 300}, 0},
};

// Lane 4 begins at 426, 360 on the screen, which is 710, 600 in the world, so its start of 170,
// 430 becomes 880, 1030.
platform::Vec2 InLane(int lane, float x, float y) {
  const platform::Rect area = WeaponRange::Lane(lane);
  return {static_cast<float>(area.left) / kZoom + x, static_cast<float>(area.top) / kZoom + y};
}

/// A round straw target, drawn in code: the game's enemies are not this part's to show.
const platform::Texture& DummyPicture() {
  // Built on the first call and kept, so the pixels are computed once.
  static const platform::Texture picture = [] {
    constexpr int kSide = 48;
    platform::Image image{kSide, kSide, {}};
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Measured from the middle of the pixel, hence the 0.5, which keeps the disc symmetrical.
        const float distance = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f);
        // The first two of each eight pixels of distance are ring: 0 to 2, 8 to 10 and 16 to 18.
        const bool ring = std::fmod(distance, 8.0f) < 2.0f;
        // Opaque up to 22, half transparent up to 23 to soften the edge, and clear beyond.
        const std::uint8_t alpha = distance < 22 ? 255 : distance < 23 ? 128 : 0;
        const bool rim = distance >= 20;
        image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(rim    ? 26
                                                                       : ring ? 180
                                                                              : 222),
                                             static_cast<std::uint8_t>(rim    ? 18
                                                                       : ring ? 70
                                                                              : 190),
                                             static_cast<std::uint8_t>(rim    ? 38
                                                                       : ring ? 44
                                                                              : 120),
                                             alpha});
      }
    }
    return ToTexture(image);
  }();
  return picture;
}

}  // namespace

/// An enemy that stands where it is put, however hard it is hit.
class WeaponRange::Dummy final : public EnemyBase {
 public:
  Dummy(box2d::Box2DManager& world, platform::Vec2 at) : EnemyBase(100) {
    // A static body is not pushed by what hits it. Its radius of 22 matches the opaque part of the
    // picture, so shots stop where the target is seen to end.
    body_ = world.CreateStaticCircleBody(
        *this, at.x, at.y, 0, 22, {.friction = 0.5f, .filter = box2d::CollisionCategory::Enemy},
        /*sensor=*/false);
  }
  // Nothing to do: the constructor has already made the body.
  void Start(box2d::Box2DManager&, EnemyBulletManager&, EffectList&, ObjectManager&,
             const platform::Vec2&) override {}
  bool Update(const Players&) override { return true; }
  // Left empty because WeaponRange::Draw paints the targets itself.
  void Draw(platform::SpriteBatch&, const platform::Matrix&) const override {}
};

/// A wall: the map's invisible wall, drawn here as a dark block.
class WeaponRange::WallBlock final : public box2d::ObjectOnBox2D {
 public:
  void BeginContact(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.BeginContactWithMapchipInvisibleWall(reinterpret_cast<MapchipInvisibleWall&>(*this),
                                               info);
  }
  void PostSolve(ObjectOnBox2D& other, const box2d::ContactInfo& info) override {
    other.PostSolveWithMapchipInvisibleWall(reinterpret_cast<MapchipInvisibleWall&>(*this), info);
  }
};

// Members are initialised in the order they are declared, so the world and the effects must stay
// ahead of bullets_, and bullets_ ahead of objects_.
WeaponRange::WeaponRange()
    : world_(std::make_shared<box2d::Box2DManager>()),
      bullets_(*world_, effects_),
      objects_(world_.get(), &effects_, &bullets_) {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    const Loadout& loadout = kLoadouts[lane];
    const PlayerSetup setup{loadout.character, loadout.kind, loadout.number, 1, 0};
    // A null result is stored too, which keeps the index equal to the lane; Init is where it is
    // turned down.
    shooters_.push_back(CreateCharacter(setup, 0,
                                        {.world = world_.get(),
                                         .effects = &effects_,
                                         .bullets = &bullets_,
                                         .objects = &objects_,
                                         .sharedMaxHitPoint = &sharedMax_}));
  }
}

// Lets the shooters go first, while the targets, the walls and the managers they point to still
// exist. Left to themselves, the members would go the other way round, walls first.
WeaponRange::~WeaponRange() {
  shooters_.clear();
  dummies_.clear();
  walls_.clear();
}

// Takes the wall's centre in the lane and its full width and height.
void WeaponRange::AddWall(int lane, float x, float y, float width, float height) {
  // On the heap, so that the address given to the body stays the same when walls_ grows. In Block
  // the body is declared after its owner and is therefore released before it.
  auto owner = std::make_unique<WallBlock>();
  const platform::Vec2 centre = InLane(lane, x, y);
  auto body = world_->CreateStaticBoxBody(
      *owner, centre.x, centre.y, 0, width, height,
      {.density = 1, .friction = 1, .filter = box2d::CollisionCategory::InvisibleWall});
  walls_.push_back({std::move(owner), std::move(body), centre, {width, height}});
}

void WeaponRange::AddDummy(int lane, float x, float y) {
  dummies_.push_back(std::make_shared<Dummy>(*world_, InLane(lane, x, y)));
}

HResult WeaponRange::Init() {
  if (Failed(bullets_.LoadResources()) || Failed(objects_.LoadResources())) return E_FAIL;
  for (int lane = 0; lane < kLaneCount; ++lane) {
    const auto& shooter = shooters_[lane];
    if (!shooter || Failed(shooter->Initialize())) return E_FAIL;
    const platform::Vec2 start = InLane(lane, kLoadouts[lane].start.x, kLoadouts[lane].start.y);
    shooter->SetPosition(start.x, start.y);
    shooter->SetAngle(kLoadouts[lane].angle);
  }
  // Centred at 670, 300, the wall covers 646 to 694 across and 40 to 560 down, near the lane's
  // right edge.
  for (const int lane : {0, 1, 2}) AddWall(lane, kLaneWidth - 40, kLaneHeight / 2, 48, 520);
  AddDummy(0, 400, 352);
  AddDummy(0, 520, 270);
  AddDummy(1, 330, 330);
  AddDummy(1, 360, 400);
  AddDummy(2, 560, 250);
  // Has to remain the last target added, because the lock-on below takes dummies_.back().
  AddDummy(3, 560, 130);
  // The bound gun's room.
  AddWall(4, kLaneWidth / 2, 40, kLaneWidth - 60, 40);
  // The four walls are 40 thick with their centres 40 from the lane's edges, which leaves 60 to
  // 650 across and 60 to 540 down. They overlap at the corners, so no gap is left there.
  AddWall(4, kLaneWidth / 2, kLaneHeight - 40, kLaneWidth - 60, 40);
  AddWall(4, 40, kLaneHeight / 2, 40, kLaneHeight - 60);
  AddWall(4, kLaneWidth - 40, kLaneHeight / 2, 40, kLaneHeight - 60);
  shooters_[3]->OfferLockOnTarget(dummies_.back());
  return S_OK;
}

void WeaponRange::WalkTheMineLayer() {
  // Out along the lane laying mines, and back over them.
  constexpr int kWalk = 140;
  // The walk repeats after 280 frames. Update has the same 280 and 140 written out where it
  // decides when to fire, so kWalk cannot be changed alone.
  const int step = frame_ % (2 * kWalk);
  // Rises and falls in a triangle: step 100 and step 180 both give 360 pixels, and the turn at
  // step 140 gives 504, so x stays between 120 and 624.
  const float along = static_cast<float>(step < kWalk ? step : 2 * kWalk - step) * 3.6f;
  const platform::Vec2 at = InLane(5, 120 + along, 300);
  shooters_[5]->SetPosition(at.x, at.y);
  shooters_[5]->SetAngle(step < kWalk ? 0 : std::numbers::pi_v<float>);
}

std::shared_ptr<GameModeBase> WeaponRange::Update() {
  // Counted first, so the first update works with frame 1.
  ++frame_;
  world_->Step();
  bullets_.Update();
  // Moves the walker before the loop below reads its body's angle, so a turn counts in the same
  // frame.
  WalkTheMineLayer();
  for (int lane = 0; lane < kLaneCount; ++lane) {
    CharacterBase& shooter = *shooters_[lane];
    const platform::Matrix& gun = shooter.GunMatrix();
    const float angle = shooter.GetBody()->Get()->GetAngle();
    // The mines go out only while walking out, so that the way back sets them off.
    const bool firing = lane != 5 || frame_ % 280 < 140;
    // Row 3 of the matrix holds the gun's position, while the direction comes from the body.
    shooter.Weapon()->Update(firing ? KeyState::Held : KeyState::Up, {gun.m[3][0], gun.m[3][1]},
                             angle, true);
  }
  effects_.Update();
  return shared_from_this();
}

void WeaponRange::Draw(platform::SpriteBatch& sprite, platform::Font& font) {
  // Single colours that the transforms below stretch to size, made on the first drawing and kept.
  static const platform::Texture ground = ToTexture(RowImage({0xFF24343C}));
  static const platform::Texture lane = ToTexture(RowImage({0xFF2C4048}));
  static const platform::Texture wall = ToTexture(RowImage({0xFF141020}));
  const platform::Matrix view = platform::MatrixScaling(kZoom, kZoom, 1);
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform(platform::MatrixScaling(1280, 720, 1));
  // Depth decides what covers what in this sorted batch: ground 0.995, lanes 0.99, walls 0.98,
  // targets 0.12 and names 0.02, from back to front.
  sprite.Draw(ground, {}, {}, {0, 0, 0.995f}, platform::kWhite);
  for (int i = 0; i < kLaneCount; ++i) {
    const platform::Rect area = Lane(i);
    // Eight pixels smaller and moved in by four, which leaves a dark strip between lanes. Lanes
    // and names are placed in screen pixels and so do without the view.
    sprite.SetTransform(platform::MatrixScaling(static_cast<float>(area.Width() - 8),
                                                static_cast<float>(area.Height() - 8), 1) *
                        platform::MatrixTranslation(static_cast<float>(area.left + 4),
                                                    static_cast<float>(area.top + 4), 0));
    sprite.Draw(lane, {}, {}, {0, 0, 0.99f}, platform::kWhite);
  }
  for (const Block& block : walls_) {
    // The picture grows from its top left corner, so half the size is taken off the centre.
    sprite.SetTransform(platform::MatrixScaling(block.size.x, block.size.y, 1) *
                        platform::MatrixTranslation(block.centre.x - block.size.x / 2,
                                                    block.centre.y - block.size.y / 2, 0) *
                        view);
    sprite.Draw(wall, {}, {}, {0, 0, 0.98f}, platform::kWhite);
  }
  for (const auto& dummy : dummies_) {
    const platform::Vec2 at = dummy->GetBody()->GetPositionPixels();
    sprite.SetTransform(platform::MatrixTranslation(at.x, at.y, 0.12f) * view);
    // 24, 24 is the middle of the 48 pixel picture, which puts it right on the body.
    sprite.Draw(DummyPicture(), {}, {24, 24, 0}, {}, platform::kWhite);
  }
  for (int i = 0; i < kLaneCount; ++i) {
    const WeaponInfo* entry = GetWeaponCatalogue().Find(kLoadouts[i].kind, kLoadouts[i].number);
    sprite.SetTransform(platform::MatrixScaling(0.3f, 0.3f, 1) *
                        platform::MatrixTranslation(static_cast<float>(Lane(i).left + 14),
                                                    static_cast<float>(Lane(i).top + 10), 0.02f));
    // A weapon that the catalogue does not have leaves its lane without a name.
    if (entry) font.DrawTextCp932(sprite, entry->name, {}, platform::DT_NOCLIP, 0xFFF6ECD0);
  }
  // Ends the sorted batch before the shooters, bullets and effects are drawn.
  sprite.End();
  for (const auto& shooter : shooters_) shooter->Draw(sprite, view);
  bullets_.Draw(sprite, view);
  // In cells of 64 pixels: the screen shows 2133 by 1200 world pixels, or 33.3 by 18.75 cells,
  // rounded up to 34 by 19.
  DrawEffectsInView({0, 0, 34, 19}, effects_, sprite, view);
}

}  // namespace test_support
