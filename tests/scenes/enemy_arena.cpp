/*
 * Runs enemies against standing players in pens that share one physics world, one effect list and
 * one set of managers. Init loads the pictures, walls the pens in and fills them by show, and must
 * succeed before Update, which relies on fixed pen numbers. A frame steps the world and bullets,
 * strikes chosen enemies in Provoke, updates enemies and then players, and last restores worn
 * players. Positions are given relative to a pen and turned into world pixels by InPen; Draw
 * scales the world back by Zoom.
 */
#include "tests/scenes/enemy_arena.h"

#include <numbers>
#include <stdexcept>

#include "actors/characters/create_character.h"
#include "actors/enemies/create_enemy.h"
#include "actors/enemies/medama_enemy.h"
#include "actors/enemies/sira_yuki_enemy.h"
#include "app/batch.h"
#include "app/globals.h"
#include "engine/random.h"
#include "tests/support/fixtures.h"

namespace test_support {
namespace {

using namespace ostrel_game;

// In world pixels: Enclose spaces the walls by it and Draw paints their band as wide, so the two
// stay in step.
constexpr float kWallSide = 64;
constexpr platform::Color kMeadow = 0xFF2E4634;
constexpr platform::Color kSnow = 0xFFB8C6D8;
constexpr platform::Color kWall = 0xFF141020;

void FillRect(platform::SpriteBatch& sprite, const platform::Rect& area, platform::Color color,
              float depth) {
  static const platform::Texture white = ToTexture(RowImage({platform::kWhite}));
  // Scaled first and then moved: {426, 360, 852, 720} stretches the picture to 426 by 360 and
  // shifts it by (426, 360). The transform stays set, so the next drawing needs its own.
  sprite.SetTransform(
      platform::MatrixScaling(static_cast<float>(area.Width()), static_cast<float>(area.Height()),
                              1) *
      platform::MatrixTranslation(static_cast<float>(area.left), static_cast<float>(area.top), 0));
  sprite.Draw(white, {}, {}, {0, 0, depth}, color);
}

}  // namespace

EnemyArena::EnemyArena(Show show)
    : show_(show),
      world_(std::make_shared<box2d::Box2DManager>()),
      bullets_(*world_, effects_),
      enemyBullets_(*world_, effects_),
      objects_(world_.get(), &effects_, &bullets_),
      enemies_({}, *world_, enemyBullets_, effects_, objects_) {}

EnemyArena::~EnemyArena() {
  // Groups and bosses were handed references to the world and the managers, so they go while those
  // members still exist, and the players after them.
  for (Enclosure& pen : pens_) {
    pen.groups.clear();
    pen.boss.reset();
    pen.players.clear();
  }
}

// A pen of 426 by 360 is 710 by 600 world pixels at 0.6, and one of 640 by 720 is about 2133 by
// 2400 at 0.3.
float EnemyArena::Zoom() const { return show_ == Show::Enemies ? 0.6f : 0.3f; }

platform::Vec2 EnemyArena::InPen(const Enclosure& pen, float x, float y) const {
  return {static_cast<float>(pen.screen.left) / Zoom() + x,
          static_cast<float>(pen.screen.top) / Zoom() + y};
}

void EnemyArena::Enclose(const Enclosure& pen) {
  const float width = static_cast<float>(pen.screen.Width()) / Zoom();
  const float height = static_cast<float>(pen.screen.Height()) / Zoom();
  const auto wall = [&](float x, float y) {
    const platform::Vec2 at = InPen(pen, x, y);
    walls_.push_back(std::make_shared<MapchipInvisibleWall>(at.x, at.y, *world_));
  };
  // Steps through the walls' centres: a pen 710 wide gets them at 32, 96 and so on to 672 along
  // top and bottom.
  for (float x = kWallSide / 2; x < width; x += kWallSide) {
    wall(x, kWallSide / 2);
    wall(x, height - kWallSide / 2);
  }
  // Starts at 96, as the top row already covers 0 to 64.
  for (float y = kWallSide * 1.5f; y < height - kWallSide; y += kWallSide) {
    wall(kWallSide / 2, y);
    wall(width - kWallSide / 2, y);
  }
}

std::shared_ptr<CharacterBase> EnemyArena::AddPlayer(Enclosure& pen, float x, float y) {
  auto player = CreateCharacter({}, 0,
                                {.world = world_.get(),
                                 .effects = &effects_,
                                 .bullets = &bullets_,
                                 .objects = &objects_,
                                 .sharedMaxHitPoint = &sharedMax_});
  // A player that fails to load is not added to the pen; Init turns the null into E_FAIL.
  if (!player || Failed(player->Initialize())) return nullptr;
  const platform::Vec2 at = InPen(pen, x, y);
  player->SetPosition(at.x, at.y);
  pen.players.push_back(player);
  return player;
}

void EnemyArena::AddGroup(Enclosure& pen, EnemyType type, float x, float y, int members) {
  auto group =
      std::make_shared<EnemyGroup>(enemies_.Level(), *world_, enemyBullets_, effects_, objects_);
  group->SpawnLeader(type, InPen(pen, x, y));
  group->SpawnMembers(type, InPen(pen, x, y), members);
  pen.groups.push_back(std::move(group));
}

HResult EnemyArena::Init() {
  RandomUnit::SeedFromTime();
  if (Failed(bullets_.LoadResources()) || Failed(enemyBullets_.LoadResources()) ||
      Failed(objects_.LoadResources()) || Failed(enemies_.LoadResources())) {
    return E_FAIL;
  }
  const char* const labels[] = {"GeneralEnemy",     "MedamasUbordinateEnemy", "SnowSlaveEnemy 0",
                                "SnowSlaveEnemy 1", "EnemySpawnObject",       "deaths and drops"};
  for (int i = 0; i < PenCount(show_); ++i) {
    pens_.push_back({Pen(show_, i), {}, {}, {}, show_ == Show::Enemies ? labels[i] : ""});
    Enclose(pens_.back());
  }
  if (show_ == Show::Enemies) {
    for (int i = 0; i < 6; ++i) {
      // Pen 5 is left without a player, since Provoke stages deaths there.
      if (i != 5 && !AddPlayer(pens_[i], 355, 470)) return E_FAIL;
    }
    AddGroup(pens_[0], EnemyType::GeneralEnemy, 355, 180, 2);
    AddGroup(pens_[1], EnemyType::MedamasUbordinateEnemy, 355, 160, 0);
    AddGroup(pens_[2], EnemyType::SnowSlaveBurst, 355, 200, 0);
    AddGroup(pens_[3], EnemyType::SnowSlaveFan, 355, 200, 0);
    enemies_.AddSpawnObject(InPen(pens_[4], 355, 220), 0);
  } else {
    if (!AddPlayer(pens_[0], 1066, 1900) || !AddPlayer(pens_[1], 1066, 1900)) return E_FAIL;
    pens_[0].boss = std::make_shared<MedamaEnemy>(enemies_.Level());
    pens_[0].boss->Start(*world_, enemyBullets_, effects_, objects_, InPen(pens_[0], 1066, 700));
    // Kept under its own type until SetEnemyManager is called, as pens store bosses as EnemyBase.
    auto spirit = std::make_shared<SiraYukiEnemy>(enemies_.Level());
    spirit->Start(*world_, enemyBullets_, effects_, objects_, InPen(pens_[1], 1066, 900));
    spirit->SetEnemyManager(&enemies_);
    pens_[1].boss = spirit;
  }
  for (Enclosure& pen : pens_) {
    for (const auto& player : pen.players) player->SetAngle(-std::numbers::pi_v<float> / 2);
  }
  return S_OK;
}

void EnemyArena::KeepPlayersStanding() {
  for (Enclosure& pen : pens_) {
    for (const auto& player : pen.players) {
      if (player->HitPoint() > 300) continue;
      // Read before Initialize, so that the player can be put back where it stood.
      const platform::Vec2 at = player->GetBody()->GetPositionPixels();
      if (Failed(player->Initialize())) throw std::runtime_error("a player does not load again");
      player->SetPosition(at.x, at.y);
      player->SetAngle(-std::numbers::pi_v<float> / 2);
    }
  }
}

void EnemyArena::Provoke() {
  if (show_ == Show::Enemies) {
    // The spawner is struck now and then, and two enemies are beaten to show how they go.
    if (frame_ % 45 == 0) enemies_.SpawnObjects().front()->HitByCharacterAttack(1);
    Enclosure& deaths = pens_[5];
    // New enemies come at frames 1, 101, 201 and are struck down 29 frames later, which leaves 70
    // frames to watch them go.
    if (frame_ % 100 == 1) {
      deaths.groups.clear();
      AddGroup(deaths, EnemyType::GeneralEnemy, 200, 300, 0);
      AddGroup(deaths, EnemyType::MedamasUbordinateEnemy, 510, 300, 0);
    }
    if (frame_ % 100 == 30) {
      for (const auto& group : deaths.groups) {
        if (group->GetLeader()) group->GetLeader()->HitByCharacterAttack(100000);
      }
    }
    return;
  }
  // The players' fire, roughly: the eye is worn down to half, and her barrier is broken now and
  // then, so that every pattern comes.
  EnemyBase& eye = *pens_[0].boss;
  // The margin of 40 is one strike, so this fire does not take the eye below half: from 1000
  // points, strikes of 40 would stop at 520.
  if (frame_ % 30 == 0 && eye.HitPoint() > eye.MaxHitPoint() / 2 + 40) eye.HitByCharacterAttack(40);
  EnemyBase& spirit = *pens_[1].boss;
  // A strike as large as what is left of the barrier, at frames 300, 900, 1500, and none if it is
  // already gone.
  if (frame_ % 600 == 300 && spirit.Shield() > 0) spirit.HitByCharacterAttack(spirit.Shield());
}

void EnemyArena::UpdateEnemies() {
  for (Enclosure& pen : pens_) {
    // The update runs inside the test: std::erase_if asks once per group, and one that returns
    // false is dropped.
    std::erase_if(pen.groups, [&](const auto& group) { return !group->Update(pen.players); });
    if (pen.boss) {
      pen.boss->Update(pen.players);
      if (pen.boss->HitPoint() > 0) {
        for (const auto& player : pen.players) player->OfferLockOnTarget(pen.boss);
      }
    }
  }
  // The spawner's groups and the snow spirit's summons go for the player of their pen.
  enemies_.Update(pens_[show_ == Show::Enemies ? 4 : 1].players);
}

std::shared_ptr<GameModeBase> EnemyArena::Update() {
  ++frame_;
  world_->Step();
  bullets_.Update();
  enemyBullets_.Update();
  Provoke();
  UpdateEnemies();
  for (const Enclosure& pen : pens_) {
    for (const auto& player : pen.players) player->Update();
  }
  objects_.Update();
  effects_.Update();
  KeepPlayersStanding();
  return shared_from_this();
}

void EnemyArena::Draw(platform::SpriteBatch& sprite, platform::Font& font) {
  const platform::Matrix view = platform::MatrixScaling(Zoom(), Zoom(), 1);
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  FillRect(sprite, {0, 0, 1280, 720}, 0xFF0E1230, 0.995f);
  for (int i = 0; i < static_cast<int>(pens_.size()); ++i) {
    const platform::Rect area = pens_[i].screen;
    const bool snowy = show_ == Show::Bosses ? i == 1 : i == 2 || i == 3;
    // The pen's floor inside its walls.
    const auto wall = static_cast<std::int32_t>(kWallSide * Zoom());
    // The band is cut to whole pixels, 38 at 0.6 and 19 at 0.3; the pen is filled with the wall's
    // colour and the floor laid over it at a smaller depth.
    FillRect(sprite, area, kWall, 0.99f);
    FillRect(sprite, {area.left + wall, area.top + wall, area.right - wall, area.bottom - wall},
             snowy ? kSnow : kMeadow, 0.985f);
    sprite.SetTransform(platform::MatrixScaling(0.3f, 0.3f, 1) *
                        platform::MatrixTranslation(static_cast<float>(area.left + 26),
                                                    static_cast<float>(area.top + 8), 0.02f));
    font.DrawText(sprite, pens_[i].label, {}, platform::DT_NOCLIP, 0xFFF6ECD0);
  }
  sprite.End();
  const platform::Rect cells{-10, -10, 100, 100};
  objects_.Draw(sprite, view);
  for (const Enclosure& pen : pens_) {
    for (const auto& group : pen.groups) group->Draw(cells, sprite, view);
    if (pen.boss) pen.boss->Draw(sprite, view);
  }
  // These groups belong to the manager and not to a pen, so the loop above misses them.
  for (const auto& group : enemies_.Groups()) group->Draw(cells, sprite, view);
  for (const Enclosure& pen : pens_) {
    for (const auto& player : pen.players) player->Draw(sprite, view);
  }
  bullets_.Draw(sprite, view);
  enemyBullets_.Draw(sprite, view);
  for (const Enclosure& pen : pens_) {
    // The cast gives null for an empty boss as well as for another kind, so this draws for the eye
    // alone, after the bullets.
    if (const auto* eye = dynamic_cast<const MedamaEnemy*>(pen.boss.get())) {
      eye->DrawMasupa(sprite, view);
    }
  }
  enemies_.DrawSpawnObjects(cells, sprite, view);
  DrawEffectsInView(cells, effects_, sprite, view);
}

}  // namespace test_support
