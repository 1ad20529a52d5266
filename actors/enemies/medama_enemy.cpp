/*
 * Drives the eye boss through a table of member functions indexed by its current mode. Update
 * counts a period, may choose a new mode when it ends, and runs that mode's step while the boss is
 * attacking. Three modes fire volleys through Shoot and share one shot timer, which carries over
 * when a period changes the mode. The beam mode stops the period count, goes through four phases
 * of its own and picks its successor itself. At zero hit points the death mode takes over for one
 * burst while the fade runs out.
 */
#include "actors/enemies/medama_enemy.h"

#include <algorithm>
#include <numbers>

#include "actors/characters/character_base.h"
#include "actors/effects/sheet_effects.h"
#include "actors/enemies/boss_tunables.h"
#include "actors/enemies/bullets/enemy_bullet_manager.h"
#include "actors/enemies/bullets/enemy_bullets.h"
#include "actors/enemies/enemy_aim.h"
#include "actors/enemies/pooled.h"
#include "app/batch.h"
#include "engine/random.h"
#include "stage/physics/area_query.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

namespace Tune = tunables::CodeMedama;
namespace Odd = tunables::EnemyMedamaBulletOddBullet;
namespace Even = tunables::EnemyMedamaBulletEvenBullet;
namespace Omni = tunables::EnemyMedamaBulletOmnidirectionalBullet;
namespace Masupa = tunables::EnemyMedamaMasupaBullet;

constexpr const char* kBeamPicture = "data/texture/oniisan_effect.png";
constexpr const char* kDamageSound = "data/sound/se_enemy_damage.wav";
constexpr const char* kPicture = "data/texture/medama.png";
constexpr const char* kGlowPicture = "data/texture/basic blur.png";
constexpr const char* kBeamSound = "data/sound/se_oniisan_beam_shot.wav";

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kPi / 2;
constexpr float kBodyDepth = 0.12f;
constexpr float kBeamDepth = 0.07f;
constexpr platform::Vec3 kCentre{24, 24, 0};
constexpr platform::Vec3 kGlowCentre{64, 64, 0};
/// The beam starts at the eye and runs along the cell's row 107.
constexpr platform::Vec3 kBeamStart{0, 107, 0};
// The sheet stacks its frames in one column, so a frame's top edge is its index times the cell
// height: frame 3 starts at 600.
constexpr int kBeamCellWidth = 140;
constexpr int kBeamCellHeight = 200;
constexpr int kBeamFrames = 20;
constexpr platform::Color kGlowColor = platform::ColorArgb(160, 255, 255, 255);

// Five degrees in radians; the ring's spread below is three degrees.
constexpr float kEvenSpread = 0.0872665f;
constexpr float kRingSpread = 0.0523599f;
// Spaced 20 degrees apart before the ring's own rotation is added, so 18 groups go once round.
constexpr int kRingGroups = 18;
constexpr float kFlashSpin = 0.2f;
constexpr float kDeathBlastScale = 12;
constexpr std::int32_t kFullFade = 255;

constexpr float kIdleBeamScale = 0.1f;
constexpr std::int32_t kIdleBeamAlpha = 130;
constexpr float kIdleWarningScale = 6;
constexpr float kFullBeamLength = 20;
constexpr float kFullBeamWidth = 20;
constexpr std::int32_t kFullBeamAlpha = 140;
constexpr std::int32_t kOpeningCounts = 21;
/// Half of the beam's length and of its width, in metres; it starts at the eye.
constexpr float kBeamHalfLength = 22.99f;
constexpr float kBeamHalfWidth = 5.67f;

}  // namespace

/// Hurts what the beam's box covers, the eye itself excepted.
MedamaEnemy::MedamaEnemy(const DifficultyLevel& level, const ParameterFile& file)
    : EnemyBase(ScaledHitPoint("CodeMedama.HitPoint", level, file)),
      oddPower_(ScaledAttackPower(Odd::AttackPower, level)),
      evenPower_(ScaledAttackPower(Even::AttackPower, level)),
      omniPower_(ScaledAttackPower(Omni::AttackPower, level)),
      beamPower_(ScaledAttackPower(Masupa::AttackPower, level)) {}

HResult MedamaEnemy::LoadResources() {
  if (Failed(beamPicture_.Load(kBeamPicture)) || Failed(damageSound_.Load(kDamageSound)) ||
      Failed(picture_.Load(kPicture)) || Failed(glow_.Load(kGlowPicture)) ||
      Failed(Flash2::Picture.Load()) || Failed(beamSound_.Load(kBeamSound))) {
    return E_FAIL;
  }
  return S_OK;
}

void MedamaEnemy::ReleaseResources() {
  beamPicture_.Release();
  damageSound_.Release();
  picture_.Release();
  glow_.Release();
  Flash2::Picture.Release();
  beamSound_.Release();
}

// Must run before Update, which relies on the body, the stored managers and the step table. The
// managers are kept as pointers and have to outlive the boss.
void MedamaEnemy::Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets,
                        EffectList& effects, ObjectManager&, const platform::Vec2& position) {
  enemyBullets_ = &enemyBullets;
  effects_ = &effects;
  world_ = &world;
  MakeRoundBody(world, position,
                {Tune::ScaleContControl * Tune::BodyRadius, Tune::BodyDensity, Tune::BodyFriction,
                 Tune::BodyRestitution, Tune::BodyAngularDamping, Tune::BodyLinearDamping});
  // Indexed by the numeric value of mode_, so the order must match the enum. The random draws give
  // 0 to 3 and so cannot pick the last entry, death.
  modeSteps_ = {&MedamaEnemy::UpdateOddWay, &MedamaEnemy::UpdateEvenWay,
                &MedamaEnemy::UpdateOmnidirectional, &MedamaEnemy::UpdateBeam,
                &MedamaEnemy::UpdateDeath};
  attackPhase_ = kPausing;
  mode_ = MedamaEnemyMode::OddWay;
  fade_ = 0;
  phaseCounter_ = 0;
  // A timer of 0 means fire now, so starting at 1 puts a delay before the first volley.
  shotTimer_ = 1;
  volleyCount_ = 0;
  moveSign_ = 1;
  ResetBeam();
  beamTarget_ = 0;
  beamFrame_ = 0;
}

// Used by Start and at the end of a beam. Clearing aimed_ makes the next beam choose its target
// afresh; the animation frame is left to run on.
void MedamaEnemy::ResetBeam() {
  warningScale_ = kIdleWarningScale;
  beamCounter_ = 0;
  beamPhase_ = MedamaBeamPhase::Warning;
  beamWidth_ = kIdleBeamScale;
  beamLength_ = kIdleBeamScale;
  beamAlpha_ = kIdleBeamAlpha;
  warningFull_ = false;
  aimed_ = false;
  warningCounter_ = 0;
}

void MedamaEnemy::StartNextPeriod() {
  // Once it is beaten it keeps the death step it has chosen, so it always bursts.
  if (hitPoint_ > 0) {
    // Above half its hit points the boss pauses between attack periods. With a maximum of 1000,
    // from 500 down one attack period follows another without a rest.
    if (attackPhase_ != kPausing && hitPoint_ > maxHitPoint_ / 2) {
      attackPhase_ = kPausing;
    } else {
      attackPhase_ = kAttacking;
      mode_ = static_cast<MedamaEnemyMode>(static_cast<std::int32_t>(RandomUnit::Next() * 4));
    }
  }
  phaseCounter_ = 0;
}

bool MedamaEnemy::Update(const Players& players) {
  // The count stands still during a beam, so the end of a period cannot cut the beam short.
  if (mode_ != MedamaEnemyMode::Beam) ++phaseCounter_;
  if (phaseCounter_ == Tune::ModeCangeCountMax) StartNextPeriod();
  // Death ignores the pausing phase and runs until it marks itself finished; the other modes step
  // only while attacking.
  if (mode_ == MedamaEnemyMode::Death ? attackPhase_ != kFinished : attackPhase_ == kAttacking) {
    (this->*modeSteps_[static_cast<std::size_t>(mode_)])(players);
  }
  if (hitPoint_ > 0) return true;
  // True on the first beaten update alone, as fade_ grows right below. The mode step has already
  // run by then, so the burst comes one update later.
  if (fade_ == 0) {
    mode_ = MedamaEnemyMode::Death;
    body_->SetMass(0);
  }
  if (fade_ >= kFullFade) return false;
  // Steps of 5 reach 255 after 51 updates, and the update after that returns false.
  fade_ = std::min(fade_ + 5, kFullFade);
  return true;
}

void MedamaEnemy::Shoot(std::int32_t power, float speed, std::int32_t life, float angle) {
  enemyBullets_->Add(CreatePooled<EnemyNormalBullet>(power, speed, life), Position(), angle);
}

namespace {

/// The player the eye turns to: the nearer of those who stand.
std::size_t NearerPlayer(const EnemyBase::Players& players, const platform::Vec2& own) {
  const float distance0 = Length(own - PositionOf(*players[0]));
  const float distance1 = players.size() > 1 ? Length(own - PositionOf(*players[1])) : 0;
  return ChooseNearerPlayer(players, distance0, distance1);
}

}  // namespace

// Wanders while firing single shots, and treats player 0 differently from player 1. For player 0
// it takes a new heading as a group of three volleys starts, reverses its direction after each
// group and alternates the side its shots stray to. For player 1 it redraws the heading on each
// update until the group's first shot, moves forward and strays to one side.
void MedamaEnemy::UpdateOddWay(const Players& players) {
  if (players.empty()) return;
  const platform::Vec2 own = Position();
  const std::size_t nearer = NearerPlayer(players, own);
  const float facing = HeadingAgainst(own - PositionOf(*players[nearer]));
  const float angle = Angle();
  const float speed = Tune::MedamaMoveSpeedColect;
  // A reference into the member array, so the heading drawn for a player is still there in later
  // updates.
  float& heading = oddWayHeadings_[nearer];
  const bool toFirst = nearer == 0;
  if (volleyCount_ % 3 == 0 && (shotTimer_ == 0 || !toFirst)) {
    heading = static_cast<float>(RandomUnit::Next() * 360);
  }
  body_->SetVelocityByAngle(toFirst ? moveSign_ * speed : speed, heading);
  if (shotTimer_ == 0) {
    const auto spread = static_cast<float>(RandomUnit::Next() * 0.2);
    const bool widen = !toFirst || volleyCount_ % 2 == 0;
    // Uses the angle read before this update's turn, so the shot leaves the way the eye was
    // already facing.
    Shoot(oddPower_, Odd::MoveSpeed, Odd::SurvivalCountMax,
          widen ? angle + spread : angle - spread);
    ++shotTimer_;
    ++volleyCount_;
    // For a count of 10, one volley follows another after 11 updates: the shot itself, nine steps
    // up to 10, and one to return to 0.
    if (volleyCount_ % 3 == 0) moveSign_ = static_cast<std::int16_t>(-moveSign_);
  } else if (toFirst ? shotTimer_ >= Odd::BulletShotCount : shotTimer_ == Odd::BulletShotCount) {
    // Only the volley at player 1 waits for its own count exactly: coming from a mode that left
    // the shared timer past it, it holds its fire until the next mode.
    shotTimer_ = 0;
  } else {
    ++shotTimer_;
  }
  body_->SetAngle(facing);
}

// Closes in on the nearer player and fires pairs that pass five degrees to either side of it, so
// one who stands still is straddled.
void MedamaEnemy::UpdateEvenWay(const Players& players) {
  if (players.empty()) return;
  const platform::Vec2 own = Position();
  const float facing = HeadingAgainst(own - PositionOf(*players[NearerPlayer(players, own)]));
  body_->SetVelocityByAngle(Tune::MedamaMoveSpeedColect, facing);
  if (shotTimer_ == 0) {
    Shoot(evenPower_, Even::MoveSpeed, Even::SurvivalCountMax, facing + kEvenSpread);
    Shoot(evenPower_, Even::MoveSpeed, Even::SurvivalCountMax, facing - kEvenSpread);
    ++shotTimer_;
    ++volleyCount_;
  } else if (shotTimer_ == Even::BulletShotCount) {
    // Exactly: a timer left past the count by another mode runs on without a shot.
    shotTimer_ = 0;
  } else {
    ++shotTimer_;
  }
  body_->SetAngle(facing);
}

void MedamaEnemy::UpdateOmnidirectional(const Players&) {
  if (shotTimer_ != Omni::BulletShotCount) {
    // Exactly, as for the pairs: past the count the timer runs on without a ring.
    ++shotTimer_;
    return;
  }
  shotTimer_ = 0;
  // Fires 54 shots, three to a group. ringRotation_ grows by a degree per group, so groups really
  // lie 21 degrees apart and the next ring starts 18 degrees further on: from 0, the last group is
  // centred on 357 and the next ring begins at 18.
  for (int group = 0; group < kRingGroups; ++group) {
    const float base = ringRotation_ * kPi / 180 + static_cast<float>(group) * kPi / 9;
    for (const float angle : {base - kRingSpread, base, base + kRingSpread}) {
      Shoot(omniPower_, Omni::MoveSpeed, Omni::SurvivalCountMax, angle);
    }
    ++ringRotation_;
  }
}

// Callers raise beamCounter_ first, so the flash and sound come at 5, 10, 15 and so on, not at 0.
void MedamaEnemy::FlashBeam() {
  if (beamCounter_ % 5 != 0) return;
  const platform::Vec2 at = Position();
  AddPooledEffect<Flash2>(*effects_, at.x, at.y, kFlashSpin, Angle());
  beamSound_.Play();
}

// Called on each firing update, so whatever stays in the beam is hit again and again. The box
// works in metres, unlike the pixel positions used for drawing.
void MedamaEnemy::HitWithBeam() {
  if (!body_ || !body_->Exists() || !world_) return;
  const box2d::QueryBox beam{.origin = body_->GetPositionMetres(),
                             .angle = body_->GetAngle(),
                             .offset = kBeamHalfLength,
                             .halfLength = kBeamHalfLength,
                             .halfWidth = kBeamHalfWidth};
  // Held as the base type so that its address can be compared with those the query hands back.
  const box2d::ObjectOnBox2D* self = this;
  box2d::ForEachInBox(*world_, beam, [&](box2d::ObjectOnBox2D& owner) {
    if (&owner != self) owner.HitByEnemyAttack(beamPower_);
  });
}

void MedamaEnemy::UpdateBeam(const Players& players) {
  if (players.empty()) return;
  if (!aimed_) {
    beamTarget_ = static_cast<std::int32_t>(NearerPlayer(players, Position()));
    aimed_ = true;
  }
  // The counter stays 0 throughout the warning, so the eye keeps following its target. The first
  // opening count fixes the angle, and from then on a player can step out of the line.
  if (beamCounter_ == 0) {
    const auto& target = *players[static_cast<std::size_t>(beamTarget_)];
    body_->SetAngle(HeadingAgainst(Position() - PositionOf(target)));
  }
  if (beamCounter_ % 3 == 2) beamFrame_ = (beamFrame_ + 1) % kBeamFrames;
  switch (beamPhase_) {
    case MedamaBeamPhase::Warning:
      if (warningFull_) {
        ++warningCounter_;
      } else {
        warningScale_ = std::max(0.0f, warningScale_ - 0.15f);
        // From 0.1, seven steps pass 20 and are cut back to it. Only then does the warning count
        // start, and the glow stops shrinking until the beam opens.
        beamLength_ += 3;
        if (beamLength_ >= kFullBeamLength) {
          beamLength_ = kFullBeamLength;
          warningFull_ = true;
        }
      }
      if (warningCounter_ > Masupa::YokokuCount) beamPhase_ = MedamaBeamPhase::Opening;
      break;
    case MedamaBeamPhase::Opening:
      ++beamCounter_;
      FlashBeam();
      warningScale_ = std::max(0.0f, warningScale_ - 0.15f);
      if (beamWidth_ < kFullBeamWidth) beamWidth_ += 1;
      if (beamAlpha_ < kFullBeamAlpha) ++beamAlpha_;
      // Twenty of these counts take the width from 0.1 to 20.1 and ten take the alpha from 130 to
      // 140, so the beam is at full size before it can hurt.
      if (beamCounter_ == kOpeningCounts) beamPhase_ = MedamaBeamPhase::Firing;
      break;
    case MedamaBeamPhase::Firing:
      ++beamCounter_;
      FlashBeam();
      HitWithBeam();
      // The count carries on from the opening, so AttackCount includes those 21 updates: a value
      // of 100 gives hits at counts 22 to 101, which is 80 updates.
      if (beamCounter_ > Masupa::AttackCount) beamPhase_ = MedamaBeamPhase::Closing;
      break;
    case MedamaBeamPhase::Closing:
      if (beamAlpha_ > 0) {
        // Alpha falls from 140 to 0 in 28 updates while the width loses only 5.6, so the beam
        // fades away rather than closing to a line.
        beamAlpha_ = std::max(0, beamAlpha_ - 5);
        beamWidth_ = std::max(0.0f, beamWidth_ - 0.2f);
      }
      if (beamAlpha_ == 0) {
        ResetBeam();
        // Lets an odd or even volley fire on its first update if that mode is drawn next. The
        // attack phase is kept, so no pause follows a beam.
        shotTimer_ = 0;
        mode_ = static_cast<MedamaEnemyMode>(static_cast<std::int32_t>(RandomUnit::Next() * 4));
        attackPhase_ = kAttacking;
      }
      break;
  }
}

void MedamaEnemy::UpdateDeath(const Players&) {
  // Marks the step as done so that Update does not run it again and the explosion appears once.
  attackPhase_ = kFinished;
  const platform::Vec2 at = Position();
  AddPooledEffect<Explosion2>(*effects_, at.x, at.y, kDeathBlastScale);
}

// Only subtracts and pushes; the next Update notices that the boss is beaten.
void MedamaEnemy::HitByExplosion(float impulseX, float impulseY, int damage) {
  hitPoint_ -= damage;
  ApplyBlast(impulseX, impulseY);
}

void MedamaEnemy::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  const platform::Vec2 at = Position();
  const float scale = Tune::ScaleContControl;
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform(platform::MatrixScaling(scale, scale, 1) *
                      platform::MatrixRotationZ(Angle() + kQuarterTurn) *
                      platform::MatrixTranslation(at.x, at.y, kBodyDepth) * view);
  sprite.Draw(picture_.Get(), std::nullopt, kCentre, {}, platform::kWhite);
  sprite.End();
}

// Draws nothing outside the beam mode. The glow and the beam share one additive batch at a depth
// of their own, apart from the body that Draw handles.
void MedamaEnemy::DrawMasupa(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  if (mode_ != MedamaEnemyMode::Beam) return;
  const platform::Vec2 at = Position();
  const float heading = Angle();
  const platform::Matrix placement = platform::MatrixTranslation(at.x, at.y, kBeamDepth) * view;
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Device().SetBlend(platform::kAdditiveBlend);
  sprite.SetTransform(platform::MatrixScaling(warningScale_, warningScale_, 1) *
                      platform::MatrixRotationZ(heading + kQuarterTurn) * placement);
  sprite.Draw(glow_.Get(), std::nullopt, kGlowCentre, {}, kGlowColor);
  const int top = beamFrame_ * kBeamCellHeight;
  // Length stretches the picture along its x axis before it is turned by the heading alone, since
  // the beam's art runs sideways; the body and glow need a quarter turn more.
  sprite.SetTransform(platform::MatrixScaling(beamLength_, beamWidth_, 1) *
                      platform::MatrixRotationZ(heading) * placement);
  sprite.Draw(beamPicture_.Get(), platform::Rect{0, top, kBeamCellWidth, top + kBeamCellHeight},
              kBeamStart, {},
              platform::ColorArgb(static_cast<std::uint8_t>(std::clamp(beamAlpha_, 0, 255)), 255,
                                  255, 255));
  sprite.End();
}

}  // namespace ostrel_game
