/*
 * Implements how the five enemy bullets load their shared picture and sound, age, steer and draw
 * themselves. The base class launches the body and sets the dead flag on a hit; each `Update` here
 * counts a frame and returns false once the bullet is dead or too old. Classes that use the same
 * picture or sound file still hold separate handles, so each loads and releases its own.
 */
#include "actors/enemies/bullets/enemy_bullets.h"

#include "actors/enemies/enemy_tunables.h"
#include "engine/random.h"

namespace ostrel_game {
namespace {

constexpr const char* kNormalPicture = "data/texture/bullet01.png";
constexpr const char* kLaserPicture = "data/texture/laserstick.png";
constexpr const char* kSnowPicture = "data/texture/snow_bullet1.png";
constexpr const char* kFlakePicture = "data/texture/bullet_snow1.png";
constexpr const char* kNormalHitSound = "data/sound/se_enemybullet_normal_hit.wav";
constexpr const char* kLaserHitSound = "data/sound/se_enemy_damage.wav";

// Packed as alpha, red, green and blue: full alpha, full red, and 0x28 of both green and blue.
constexpr platform::Color kRedGlow = 0xFFFF2828;
constexpr platform::Color kSnowBlue = 0xFF3232FF;
constexpr platform::Color kDeepBlue = 0xFF2828FF;

constexpr int kNormalFrames = 14;
constexpr int kNormalCell = 128;
/// The comet's head, near the right end of its cell.
constexpr platform::Vec3 kCometHead{106, 64, 0};
constexpr int kSnowSide = 128;
constexpr platform::Vec3 kSnowCentre{64, 64, 0};
constexpr int kFlakeSide = 64;
constexpr platform::Vec3 kFlakeCentre{32, 32, 0};
constexpr int kLaserSide = 27;
constexpr platform::Vec3 kLaserCentre{13.5f, 13.5f, 0};

/// Two degrees, the weaving shot's turn a frame.
constexpr double kSwingStep = 0.034906585;
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kDegrees = 0.017453292f;

[[nodiscard]] HResult LoadBoth(TextureHandle& picture, const char* picturePath, SoundHandle& sound,
                               const char* soundPath) {
  // Stops at the first failure: when the picture fails, the sound is not tried.
  if (Failed(picture.Load(picturePath)) || Failed(sound.Load(soundPath))) return E_FAIL;
  return S_OK;
}

}  // namespace

HResult EnemyNormalBullet::LoadResources() {
  return LoadBoth(picture_, kNormalPicture, hitSound_, kNormalHitSound);
}
void EnemyNormalBullet::ReleaseResources() {
  picture_.Release();
  hitSound_.Release();
}

bool EnemyNormalBullet::Update() {
  ++age_;
  return !dead_ && age_ < lifetime_;
}

void EnemyNormalBullet::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  // The frames are stacked downwards and repeat every 14 updates. At age 15 the remainder is 1, so
  // the cell starts at 128.
  const int top = age_ % kNormalFrames * kNormalCell;
  DrawGlow(sprite, picture_, {0, top, kNormalCell - 1, top + kNormalCell - 1}, kCometHead, 1,
           FlightAngle(), kRedGlow, view);
}

HResult EnemySnowBullet::LoadResources() {
  return LoadBoth(picture_, kSnowPicture, hitSound_, kNormalHitSound);
}
void EnemySnowBullet::ReleaseResources() {
  picture_.Release();
  hitSound_.Release();
}

bool EnemySnowBullet::Update() {
  ++age_;
  // The age rises before the test, so 599 is the last age that survives and the 600th update ends
  // the ball.
  return !dead_ && age_ < kLifetime;
}

void EnemySnowBullet::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  // The ball shares its picture with the weaving shot, and is drawn about the picture's centre.
  DrawGlow(sprite, picture_, {0, 0, kSnowSide, kSnowSide}, kSnowCentre, 0.5f, FlightAngle(),
           kSnowBlue, view);
}

HResult EnemySnowBullet1::LoadResources() {
  return LoadBoth(picture_, kFlakePicture, hitSound_, kNormalHitSound);
}
void EnemySnowBullet1::ReleaseResources() {
  picture_.Release();
  hitSound_.Release();
}

void EnemySnowBullet1::OnStart(float) {
  // Starting anywhere in the first half turn keeps flakes launched together from spinning in step.
  spin_ = static_cast<float>(RandomUnit::Next() * 3.1415927);
}

bool EnemySnowBullet1::Update() {
  spin_ += 0.05f;
  ++age_;
  return !dead_ && age_ < kLifetime;
}

void EnemySnowBullet1::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  DrawGlow(sprite, picture_, {0, 0, kFlakeSide, kFlakeSide}, kFlakeCentre, 0.5f, spin_,
           platform::kWhite, view);
}

HResult EnemyShakeBullet::LoadResources() {
  return LoadBoth(picture_, kSnowPicture, hitSound_, kNormalHitSound);
}
void EnemyShakeBullet::ReleaseResources() {
  picture_.Release();
  hitSound_.Release();
}

void EnemyShakeBullet::OnStart(float angle) {
  heading_ = angle;
  // The limits stay fixed for the whole flight, while `heading_` moves between them. None of the
  // three is wrapped to a single turn, so plain comparisons still work beyond pi.
  upperHeading_ = angle + kQuarterTurn;
  lowerHeading_ = angle - kQuarterTurn;
  swingDirection_ = 0;
  spin_ = 0;
}

bool EnemyShakeBullet::Update() {
  ++age_;
  // A finished bullet returns before it is steered again.
  if (dead_ || age_ >= kLifetime) return false;
  if (swingDirection_ == 0) {
    // The limit is tested before the turn, so the heading can pass it by up to one step, and the
    // update that notices only flips the direction. At two degrees a frame, the first swing takes
    // about 45 updates and each later one about 90.
    if (upperHeading_ < heading_) {
      swingDirection_ = 1;
    } else {
      heading_ = static_cast<float>(heading_ + kSwingStep);
    }
  } else if (lowerHeading_ > heading_) {
    swingDirection_ = 0;
  } else {
    heading_ = static_cast<float>(heading_ - kSwingStep);
  }
  spin_ += 5;
  // Five degrees an update make a full turn in 72 updates, when 360 goes back to 0. This turns
  // only the picture; `heading_` steers the flight.
  if (spin_ >= 360) spin_ -= 360;
  // The body keeps flying straight by itself, so each new heading has to be passed on as a
  // velocity. The speed stays the same.
  body_->SetVelocityByAngle(speed_, heading_);
  return true;
}

void EnemyShakeBullet::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  DrawGlow(sprite, picture_, {0, 0, kSnowSide, kSnowSide}, kSnowCentre, 1, spin_ * kDegrees,
           kDeepBlue, view);
}

// The tuned speed is read once, here, and kept by the base class, while the lifetime is read again
// in each update.
EnemyLaserBullet::EnemyLaserBullet(std::int32_t attackPower, float drawScale)
    : EnemyBullet(attackPower, tunables::EnemyLisarBullet::MoveSpeed), drawScale_(drawScale) {}

HResult EnemyLaserBullet::LoadResources() {
  return LoadBoth(picture_, kLaserPicture, hitSound_, kLaserHitSound);
}
void EnemyLaserBullet::ReleaseResources() {
  picture_.Release();
  hitSound_.Release();
}

bool EnemyLaserBullet::Update() {
  ++age_;
  // The laser's life in frames, or 0 for none.
  const std::int32_t lifetime = tunables::EnemyLisarBullet::SurvivalCountMax;
  // With a lifetime of 30, the 30th update ends the laser; at 0 or below, only a contact does.
  return !dead_ && (lifetime <= 0 || age_ < lifetime);
}

void EnemyLaserBullet::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  // Follows the body's own angle, unlike the comet and the snowball, which are drawn along their
  // velocity.
  DrawGlow(sprite, picture_, {0, 0, kLaserSide, kLaserSide}, kLaserCentre, drawScale_,
           body_ ? body_->GetAngle() : 0, kDeepBlue, view);
}

}  // namespace ostrel_game
