/*
 * On each update the gun looks for the nearest body touching its sensor, turns one step toward it
 * and counts down to the next shot. The shot timer runs whether or not there is a target, so
 * ammunition is also spent on empty ground and the turret's life is fixed by ammunition and
 * interval. Init must come first, as it makes the body and the sensor that the search reads.
 * Searching and turning work in metres, while drawing and firing use pixels.
 */
#include "actors/items/player_turret.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/bullets/character_bullet_manager.h"
#include "actors/bullets/normal_bullet.h"
#include "actors/characters/attack_factor.h"
#include "actors/characters/character_tunables.h"
#include "app/batch.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

namespace turret = tunables::PlayerTurret;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kTurretDepth = 0.13f;
constexpr float kScale = 1.5f;
constexpr float kBaseRadius = 10;
/// The base meets nothing: the turret is never pushed and never hit.
constexpr box2d::FixtureTemplate kBaseFixture{1, 0, 0, box2d::CollisionCategory::TurretBody, 0};
constexpr platform::Color kBulletColor = platform::ColorArgb(255, 255, 0, 0);
constexpr platform::Rect kGunCell{0, 0, 64, 64};
constexpr platform::Rect kBaseCell{64, 0, 128, 64};

/// Which side of `angle` the direction `d` lies on: above 0 for the side angles grow toward.
float Side(float angle, const platform::Vec2& d) {
  // The cross product of the unit vector at the angle with d. For angle 0 and d = (0, 1) it is 1,
  // so the target lies toward growing angles.
  return std::cos(angle) * d.y - std::sin(angle) * d.x;
}

}  // namespace

PlayerTurret::PlayerTurret(std::int32_t difficulty)
    : bulletParameters_{ScaledPlayerAttack(turret::AttackPower, difficulty), turret::BulletSpeed,
                        turret::BulletAliveFrameNum},
      ammo_(turret::AmmoMax) {}

void PlayerTurret::Init(float x, float y, float angle, box2d::Box2DManager* world, EffectList*,
                        CharacterBulletManager* bullets) {
  bullets_ = bullets;
  body_ = world->CreateStaticCircleBodyFromDef(kBaseFixture, /*sensor=*/false, *this, x, y, angle,
                                               kBaseRadius);
  aimAngle_ = angle;
  // The sensor is a second fixture on the same body; its own user value lets FindTarget ask for
  // its contacts apart from the base's.
  body_->AddSensorCircle(turret::SensorRadius, box2d::CollisionCategory::TurretSensor,
                         kSensorUserValue);
}

bool PlayerTurret::Update() {
  // Searched afresh on each update, so the gun changes over as soon as another enemy is nearer,
  // and a pointer from an earlier update is never followed.
  const Target target = FindTarget();
  target_ = target.owner;
  if (target_) TurnToward(target.position);
  // The timer starts at 0, so the first update fires. With an interval of 10, nine updates return
  // here and the tenth fires.
  if (--shotTimer_ > 0) return true;
  Fire();
  shotTimer_ = turret::ShotInterval;
  --ammo_;
  // The update that fires the last shot also reports the turret as finished: starting from 3, the
  // third shot leaves 0 and returns false.
  return ammo_ > 0;
}

PlayerTurret::Target PlayerTurret::FindTarget() const {
  Target nearest;
  // Without a body the result has a null owner, so Update skips TurnToward, which uses the body
  // unchecked.
  if (!body_ || !body_->Exists()) return nearest;
  const platform::Vec2 origin = body_->GetPositionMetres();
  float nearestDistance = 0;
  body_->ForEachTouching(kSensorUserValue,
                         [&](ObjectOnBox2D& owner, const platform::Vec2& position) {
                           const platform::Vec2 d{position.x - origin.x, position.y - origin.y};
                           const float distance = std::sqrt(d.x * d.x + d.y * d.y);
                           // A tie keeps the one met first.
                           if (nearest.owner && distance >= nearestDistance) return;
                           nearest = {&owner, position};
                           nearestDistance = distance;
                         });
  return nearest;
}

void PlayerTurret::TurnToward(const platform::Vec2& targetPosition) {
  const platform::Vec2 origin = body_->GetPositionMetres();
  const platform::Vec2 d{targetPosition.x - origin.x, targetPosition.y - origin.y};
  const float side = Side(aimAngle_, d);
  float aim = aimAngle_;
  // A step that would pass the target stops on it.
  if (side > 0) {
    aim += turret::TurnSpeed;
    // A changed sign means the step went past the target. With the target at 0.03 radians and a
    // step of 0.05 from 0, the aim becomes 0.03 instead of swinging back and forth. The result of
    // atan2 may differ from the running angle by a whole turn, which sine and cosine do not
    // notice.
    if (Side(aim, d) < 0) aim = std::atan2(d.y, d.x);
  } else if (side < 0) {
    aim -= turret::TurnSpeed;
    if (Side(aim, d) > 0) aim = std::atan2(d.y, d.x);
  }
  aimAngle_ = aim;
}

void PlayerTurret::Fire() {
  ShotSound.Play();
  if (!bullets_ || !body_) return;
  const platform::Vec2 position = body_->GetPositionPixels();
  // The bullet gets only a weak pointer to the body, so a shot still in flight does not keep the
  // turret's body alive.
  bullets_->Add(NormalBullet::CreateShared(
                    BulletParameters{bulletParameters_.attackPower, bulletParameters_.speed,
                                     bulletParameters_.aliveFrames},
                    kBulletColor, std::weak_ptr<box2d::Body>(body_)),
                position, aimAngle_);
}

void PlayerTurret::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  if (!body_ || !body_->Exists()) return;
  const platform::Vec2 position = body_->GetPositionPixels();
  const platform::Matrix place =
      platform::MatrixTranslation(position.x, position.y, kTurretDepth) * view;
  const platform::Matrix scale = platform::MatrixScaling(kScale, kScale, 1);
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform(scale * platform::MatrixRotationZ(body_->GetAngle() + kQuarterTurn) * place);
  sprite.Draw(Picture.Get(), kBaseCell, {32, 32, 0}, {}, platform::kWhite);
  // The base keeps the body's angle, and only the gun follows the aim.
  sprite.SetTransform(scale * platform::MatrixRotationZ(aimAngle_ + kQuarterTurn) * place);
  sprite.Draw(Picture.Get(), kGunCell, {32, 32, 0}, {}, platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
