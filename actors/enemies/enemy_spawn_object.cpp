/*
 * Runs a gate that feeds enemies into the stage through its manager until it is broken. Hits only
 * lower the hit points and restart a red flash; the next Update finds them used up, leaves a death
 * effect and returns false, on which the manager drops the gate. Otherwise the cooldown and then
 * the number of live enemies decide whether a new group goes out. The pictures are static and
 * serve every gate.
 */
#include "actors/enemies/enemy_spawn_object.h"

#include "actors/bullets/bullet_base.h"
#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "actors/enemies/difficulty_scaling.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/enemies/enemy_tunables.h"
#include "actors/enemies/pooled.h"
#include "app/batch.h"

namespace ostrel_game {
namespace {

constexpr const char* kPicture = "data/texture/enemyspawnobject.png";
constexpr const char* kAuraPicture = "data/texture/enemyspawnobject_effect.png";
constexpr float kRadius = 50;
constexpr int kFrames = 15;
constexpr int kCellSide = 128;
constexpr platform::Vec3 kCentre{64, 64, 0};
constexpr float kDepth = 0.07f;
constexpr std::int32_t kHitFlashFrames = 20;
constexpr platform::Color kHitRed = platform::ColorArgb(255, 255, 50, 50);
constexpr platform::ColorF kWhite{1, 1, 1, 1};
/// Both layers glow: their alpha weighs what they add.
constexpr platform::BlendState kGlowBlend{platform::BlendFactor::SourceAlpha,
                                          platform::BlendFactor::One};

// The base value comes from the tunables, not from a ParameterFile as it does for the other
// enemies.
std::int32_t ScaledHitPoint(const DifficultyLevel& level) {
  return ScaleByDifficulty(tunables::EnemySpawnObject::HitPoint, level.enemyHitpointMagni);
}

}  // namespace

const box2d::FixtureTemplate EnemySpawnObject::kFixture{
    .density = 1,
    .friction = 0,
    .restitution = 0,
    .filter = box2d::CollisionCategory::EnemySpawnObject,
    .group = 0};

EnemySpawnObject::EnemySpawnObject(const platform::Vec2& position, float angle,
                                   box2d::Box2DManager& world, EnemyManager& manager,
                                   EffectList& effects)
    : hitPoint_(ScaledHitPoint(manager.Level())), effects_(&effects), manager_(&manager) {
  body_ = world.CreateStaticCircleBodyFromDef(kFixture, false, *this, position.x, position.y, angle,
                                              kRadius);
}

HResult EnemySpawnObject::LoadResources() {
  if (Failed(picture_.Load(kPicture)) || Failed(aura_.Load(kAuraPicture))) return E_FAIL;
  return S_OK;
}

void EnemySpawnObject::ReleaseResources() {
  picture_.Release();
  aura_.Release();
}

platform::Vec2 EnemySpawnObject::Position() const {
  return body_ ? body_->GetPositionPixels() : platform::Vec2{};
}

bool EnemySpawnObject::Update() {
  if (hitTimer_ > 0) --hitTimer_;
  ++animationCounter_;
  // Tested before any spawning, so a broken gate sends out nothing more, whatever its cooldown.
  if (hitPoint_ <= 0) {
    const platform::Vec2 at = Position();
    AddPooledEffect<EnemyDeathEffect1>(*effects_, at.x, at.y, kWhite);
    return false;
  }
  // The cooldown starts at 0, so the first tick may already spawn. Set to 3, it makes the next
  // three ticks only count down, and the fourth may spawn again.
  if (spawnCooldown_ > 0) {
    --spawnCooldown_;
    return true;
  }
  // The count includes the spawners, this one among them: were the limit 5, two gates and three
  // enemies would already hold it back. The cooldown stays at 0 meanwhile, so the test is repeated
  // every tick and a group goes out as soon as the count falls below the limit.
  if (manager_->CountLiveEnemies() >= tunables::EnemySpawnObject::BeginSpawnEnemyNum) return true;
  spawnCooldown_ = tunables::EnemySpawnObject::SpawnInterval;
  // One less, because AddGroup makes a leader besides the extra members. It appends to the group
  // list, not to the spawner list the manager is walking during this call.
  manager_->AddGroup(Position(), enemyType_, tunables::EnemySpawnObject::SpawnEnemyNum - 1);
  return true;
}

void EnemySpawnObject::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Device().SetBlend(kGlowBlend);
  // The frames lie side by side in one row, and both pictures use the same cell. Counter 17 gives
  // frame 17 % 15 = 2, which starts at 2 * 128 = 256.
  const int left = animationCounter_ % kFrames * kCellSide;
  const platform::Rect cell{left, 0, left + kCellSide, kCellSide};
  // Red and normal alternate every 3 frames: 20 to 18 is red, 17 to 15 normal, 14 to 12 red. The
  // first test is needed because a timer of 0 would otherwise count as red too.
  const bool red = hitTimer_ > 0 && hitTimer_ / 3 % 2 == 0;
  const platform::Vec2 at = Position();
  const platform::Matrix placement = platform::MatrixTranslation(at.x, at.y, kDepth) * view;
  sprite.SetTransform(placement);
  sprite.Draw(picture_.Get(), cell, kCentre, {}, red ? kHitRed : platform::kWhite);
  // The scaling stands on the left, so it acts before the translation and doubles the aura about
  // the gate's centre, to 256 pixels a side. On the other side of the translation it would move
  // the aura as well.
  sprite.SetTransform(platform::MatrixScaling(2, 2, 1) * placement);
  sprite.Draw(aura_.Get(), cell, kCentre, {}, platform::kWhite);
  sprite.End();
}

void EnemySpawnObject::TakeDamage(int damage) {
  hitPoint_ -= damage;
  // A new hit restarts the flash at its full length and does not add to what is left.
  hitTimer_ = kHitFlashFrames;
}

void EnemySpawnObject::PostSolveWithBullet(BulletBase& bullet, const box2d::ContactInfo&) {
  TakeDamage(bullet.AttackPower());
}

void EnemySpawnObject::HitByExplosion(float, float, int damage) { TakeDamage(damage); }

void EnemySpawnObject::HitByCharacterAttack(int damage) {
  const platform::Vec2 at = Position();
  effects_->Add(std::make_shared<BulletHitEffect1>(at.x, at.y, kWhite));
  TakeDamage(damage);
}

}  // namespace ostrel_game
