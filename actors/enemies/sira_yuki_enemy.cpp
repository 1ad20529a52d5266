/*
 * Runs a boss as a set of modes, one handler for each, chosen anew on every Update. Idle picks the
 * target and the next mode; the attacks and the summoning return to Idle, while raising the
 * barrier leads straight into an attack. The handlers share the shot, burst and ritual counters,
 * so each one resets what it used before it hands over. The shield decides what Idle may choose,
 * and the number of restored barriers unlocks summoning. Start must come before Update, since it
 * makes the body and stores the bullet manager and effect list.
 */
#include "actors/enemies/sira_yuki_enemy.h"

#include <cmath>
#include <numbers>

#include "actors/characters/character_base.h"
#include "actors/effects/sheet_effects.h"
#include "actors/enemies/boss_tunables.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/bullets/enemy_bullets.h"
#include "actors/enemies/difficulty_scaling.h"
#include "actors/enemies/enemy_aim.h"
#include "actors/enemies/enemy_manager.h"
#include "actors/enemies/enemy_random.h"
#include "actors/enemies/pooled.h"
#include "app/batch.h"
#include "engine/parameter_file.h"
#include "engine/random.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

namespace Tune = tunables::EnemySirayukiSougi;

constexpr const char* kPicture = "data/texture/character_sirayuki.png";
constexpr const char* kBarrierPicture = "data/texture/character_sirayuki_barya.png";
constexpr const char* kRitualSound = "data/sound/se_oniisan_beam_shot.wav";

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kDepth = 0.12f;
constexpr float kScale = 2;
constexpr platform::Vec3 kCentre{24, 24, 0};
constexpr platform::Vec3 kBarrierCentre{48, 48, 0};
constexpr int kBarrierCell = 96;
constexpr platform::Color kBarrierColor = 0xC8FFFFFF;
/// From this difficulty on the barrier has half its strength.
constexpr std::int32_t kHalfBarrierDifficulty = 3;

// Just under a full turn, which is about 6.28 radians.
constexpr float kSpinSweep = 6.14f;
constexpr float kShakeSpeed = 140;
constexpr float kScatterSpeed = 300;
constexpr float kStreamSpeed = 700;
constexpr std::int32_t kBurstFrames = 120;
constexpr float kStreamSpread = 80;
constexpr float kFlashSpin = 0.2f;

// The second scaling takes the first one's result, so the difficulty factor counts twice in her
// hit points but only once in her barrier.
std::int32_t DoubleScaledHitPoint(const DifficultyLevel& level, const ParameterFile& file) {
  const std::int32_t once =
      ScaleByDifficulty(file.GetInt("EnemySirayukiSougi.HitPoint"), level.enemyHitpointMagni);
  return ScaleByDifficulty(once, level.enemyHitpointMagni);
}

std::int32_t FullBarrierAt(const DifficultyLevel& level, const ParameterFile& file) {
  const std::int32_t barrier = ScaleByDifficulty(file.GetInt("EnemySirayukiSougi.IceBaryaMaxHelth"),
                                                 level.enemyHitpointMagni);
  // Integer division drops the remainder: a barrier of 501 becomes 250.
  return level.difficulty >= kHalfBarrierDifficulty ? barrier / 2 : barrier;
}

}  // namespace

SiraYukiEnemy::SiraYukiEnemy(const DifficultyLevel& level, const ParameterFile& file)
    : EnemyBase(DoubleScaledHitPoint(level, file)),
      fullBarrier_(FullBarrierAt(level, file)),
      icePower_(ScaledAttackPower(tunables::EnemyIceBullet::AttackPower, level)) {}

HResult SiraYukiEnemy::LoadResources() {
  if (Failed(picture_.Load(kPicture)) || Failed(barrier_.Load(kBarrierPicture)) ||
      Failed(ritualSound_.Load(kRitualSound))) {
    return E_FAIL;
  }
  return S_OK;
}

void SiraYukiEnemy::ReleaseResources() {
  picture_.Release();
  barrier_.Release();
  ritualSound_.Release();
}

void SiraYukiEnemy::Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets,
                          EffectList& effects, ObjectManager&, const platform::Vec2& position) {
  enemyBullets_ = &enemyBullets;
  effects_ = &effects;
  idleCounter_ = 0;
  shotTimer_ = 0;
  burstCounter_ = 0;
  ritualCounter_ = 0;
  spinFlips_ = 0;
  barrierRestores_ = 0;
  spinDirection_ = 1;
  spinAngle_ = 0;
  // The shield is what the barrier is made of here: it starts full, Idle tests it and Draw shows
  // how much is left.
  shield_ = FullBarrier();
  MakeRoundBody(world, position,
                {Tune::BodyRadius, Tune::BodyDensity, Tune::BodyFriction, Tune::BodyRestitution,
                 Tune::BodyAngularDamping, Tune::BodyLinearDamping});
}

// With the target gone this gives her own position, so a direction computed from it is zero.
// UpdateStream checks for that first in order to keep its heading.
platform::Vec2 SiraYukiEnemy::TargetPosition() const {
  const std::shared_ptr<CharacterBase> target = target_.lock();
  return target ? PositionOf(*target) : Position();
}

void SiraYukiEnemy::Flash() {
  const platform::Vec2 at = Position();
  AddPooledEffect<Flash2>(*effects_, at.x, at.y, kFlashSpin, Angle());
  ritualSound_.Play();
}

// Hit points are not looked at here, so she goes on acting until her owner stops updating her.
bool SiraYukiEnemy::Update(const Players& players) {
  switch (mode_) {
    case SiraYukiEnemyMode::Idle:
      UpdateIdle(players);
      break;
    case SiraYukiEnemyMode::Spin:
      UpdateSpin();
      break;
    case SiraYukiEnemyMode::Scatter:
      UpdateScatter();
      break;
    case SiraYukiEnemyMode::Stream:
      UpdateStream();
      break;
    case SiraYukiEnemyMode::Summon:
      UpdateSummon();
      break;
    case SiraYukiEnemyMode::RestoreBarrier:
      UpdateRestoreBarrier();
      break;
  }
  return true;
}

void SiraYukiEnemy::UpdateIdle(const Players& players) {
  // With no players the counter keeps growing, so she chooses as soon as one is there after the
  // wait.
  if (idleCounter_ > Tune::IdleCountMax && !players.empty()) {
    idleCounter_ = 0;
    const platform::Vec2 own = Position();
    const float distance0 = Length(PositionOf(*players[0]) - own);
    const float distance1 = players.size() > 1 ? Length(PositionOf(*players[1]) - own) : 0;
    // Held weakly, so the boss does not keep a departed player alive; the later modes use this
    // choice until the next Idle one.
    target_ = players[ChooseNearerPlayer(players, distance0, distance1)];
    const platform::Vec2 toTarget = TargetPosition() - own;
    body_->SetAngle(std::atan2(toTarget.y, toTarget.x));
    // The number is cast to a mode, so the order of the enum matters: 1 to 3 are the attacks, and
    // 4, summoning, joins them after the first restored barrier.
    const std::int32_t choice = RandomInt(3 + (barrierRestores_ > 0 ? 1 : 0)) + 1;
    // A broken barrier overrides the draw. It does not cut an attack short: she finishes that,
    // waits in Idle and only then starts to raise it.
    mode_ =
        shield_ > 0 ? static_cast<SiraYukiEnemyMode>(choice) : SiraYukiEnemyMode::RestoreBarrier;
  }
  ++idleCounter_;
}

void SiraYukiEnemy::UpdateSpin() {
  const float step = spinDirection_ * Tune::TurnSpeed;
  body_->SetAngle(Angle() + step);
  spinAngle_ += step;
  // The running angle swings between 0 and the sweep, and each end reached counts as one flip.
  // Neither angle nor direction is reset on leaving, so the next spin carries on from there.
  if (spinDirection_ > 0 && spinAngle_ >= kSpinSweep) {
    spinDirection_ = -1;
    ++spinFlips_;
  } else if (spinDirection_ < 0 && spinAngle_ <= 0) {
    spinDirection_ = 1;
    ++spinFlips_;
  }
  if (shotTimer_ > Tune::IceBallShootWaitBase) {
    enemyBullets_->Add(CreatePooled<EnemyShakeBullet>(2 * icePower_, kShakeSpeed), Position(),
                       Angle());
    shotTimer_ = 0;
    // The flips are checked only right after a shot, so the mode always ends on one.
    if (spinFlips_ > Tune::RotChangeNumMax) {
      mode_ = SiraYukiEnemyMode::Idle;
      spinFlips_ = 0;
    }
  }
  ++shotTimer_;
}

void SiraYukiEnemy::UpdateScatter() {
  const platform::Vec2 own = Position();
  const platform::Vec2 toTarget = TargetPosition() - own;
  body_->SetAngle(std::atan2(toTarget.y, toTarget.x));
  ++shotTimer_;
  ++burstCounter_;
  // Volleys come on every fourth call, so the 120 frames hold 30 of them, 120 scattered shots in
  // all.
  if (shotTimer_ > 3) {
    shotTimer_ = 0;
    for (int shot = 0; shot < 4; ++shot) {
      const auto angle = static_cast<float>(RandomUnit::Next() * 360);
      enemyBullets_->Add(CreatePooled<EnemySnowBullet>(icePower_, kScatterSpeed), own, angle);
    }
    // Both conditions must meet: with volleys on counts 4, 8, 12 and so on, only 36, 72 and 108
    // are also multiples of 9, which gives three aimed shots per burst.
    if (burstCounter_ % 9 == 0) {
      enemyBullets_->Add(CreatePooled<EnemySnowBullet>(icePower_, kScatterSpeed), own, Angle());
    }
  }
  if (burstCounter_ >= kBurstFrames) {
    burstCounter_ = 0;
    shotTimer_ = 0;
    mode_ = SiraYukiEnemyMode::Idle;
  }
}

void SiraYukiEnemy::UpdateStream() {
  const platform::Vec2 own = Position();
  if (!target_.expired()) {
    const platform::Vec2 toTarget = TargetPosition() - own;
    // The turn speed limits how fast she follows, so the stream trails a quick target, unlike the
    // scatter mode, which faces it at once.
    body_->SetAngle(TurnToward(Angle(), std::atan2(toTarget.y, toTarget.x), Tune::TurnSpeed));
  }
  ++shotTimer_;
  ++burstCounter_;
  // Every third call fires, 40 shots over the 120 frames.
  if (shotTimer_ > 2) {
    shotTimer_ = 0;
    // Maps a random fraction to an offset of up to 80 either way: 0.75 gives 0.75 * 160 - 80 = 40.
    // With both axes, the shots start anywhere in a square around her but fly in parallel.
    const auto dy = static_cast<float>(RandomUnit::Next() * 2 * kStreamSpread - kStreamSpread);
    const auto dx = static_cast<float>(RandomUnit::Next() * 2 * kStreamSpread - kStreamSpread);
    enemyBullets_->Add(CreatePooled<EnemySnowBullet>(icePower_, kStreamSpeed),
                       {own.x + dx, own.y + dy}, Angle());
  }
  if (burstCounter_ >= kBurstFrames) {
    burstCounter_ = 0;
    shotTimer_ = 0;
    mode_ = SiraYukiEnemyMode::Idle;
  }
}

void SiraYukiEnemy::UpdateSummon() {
  ++ritualCounter_;
  if (ritualCounter_ % 10 == 0) Flash();
  if (ritualCounter_ > Tune::SammonFriendTime) {
    ritualCounter_ = 0;
    Flash();
    // Without a manager the ritual still runs its course and ends, but calls nobody.
    if (enemyManager_) {
      enemyManager_->AddGroup(Position(), EnemyType::SnowSlaveBurst, Tune::SammonFriend - 1);
    }
    mode_ = SiraYukiEnemyMode::Idle;
  }
}

void SiraYukiEnemy::UpdateRestoreBarrier() {
  ++ritualCounter_;
  if (ritualCounter_ % 5 == 0) Flash();
  // With a time of 60, she flashes on counts 5 to 60 in steps of 5 and the barrier is back on
  // count 61.
  if (ritualCounter_ > Tune::IceBaryaFukkatu) {
    shield_ = FullBarrier();
    // From the first restoration on, Idle may also choose summoning.
    ++barrierRestores_;
    ritualCounter_ = 0;
    // Goes to one of the three attacks without a wait in Idle, against the target chosen before
    // the ritual began.
    mode_ = static_cast<SiraYukiEnemyMode>(RandomInt(3) + 1);
  }
}

// The impulse is ignored, so blasts cannot move her.
void SiraYukiEnemy::HitByExplosion(float, float, int damage) { TakeDamage(damage); }

void SiraYukiEnemy::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  const platform::Vec2 at = Position();
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform(platform::MatrixScaling(kScale, kScale, 1) *
                      platform::MatrixRotationZ(Angle() + kQuarterTurn) *
                      platform::MatrixTranslation(at.x, at.y, kDepth) * view);
  sprite.Draw(picture_.Get(), std::nullopt, kCentre, {}, platform::kWhite);
  // The barrier is drawn with the transform set above, so it turns and grows with her; a broken
  // one is left out.
  if (shield_ >= 1) {
    // The cast keeps the fraction, which integer division would cut to 0 for any damaged barrier.
    // Of a full 80, a shield of 50 is 62.5 percent and shows cell 0, 40 is 50 percent and shows
    // cell 1, and 20 is 25 percent and shows cell 2.
    const double strength = static_cast<double>(shield_) / FullBarrier() * 100;
    const int cell = strength > 60 ? 0 : strength > 30 ? 1 : 2;
    sprite.Draw(barrier_.Get(),
                platform::Rect{0, cell * kBarrierCell, kBarrierCell, (cell + 1) * kBarrierCell},
                kBarrierCentre, {}, kBarrierColor);
  }
  sprite.End();
}

}  // namespace ostrel_game
