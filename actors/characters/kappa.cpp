/*
 * Runs a dash attack by frame count: stand, dash, cut, stand again. StartMortalAttack records
 * where the body is and which way it faces, and UpdateMortalAttack then picks each step from
 * actionCounter_. The cut strikes the strip between the recorded start and the point reached. The
 * dash changes the body's collision filter, so both ways out of it, Cut and CancelMortalAttack, go
 * through EndDash.
 */
#include "actors/characters/kappa.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/characters/attack_factor.h"
#include "actors/characters/character_tunables.h"
#include "actors/effects/effect_list.h"
#include "actors/effects/sheet_effects.h"
#include "app/batch.h"
#include "engine/parameter_file.h"
#include "stage/physics/area_query.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

const CharacterProfile kKappaProfile{"Kappa",
                                     "data/texture/character_kappa.png",
                                     {24, 24, 0},
                                     tunables::Kappa::DodgeImpulse,
                                     tunables::Kappa::DodgeTime,
                                     /*pointMinification=*/true};

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr std::int32_t kDashFrames = 4;
constexpr int kSlashCellCount = 27;
constexpr std::int32_t kSlashCellSide = 128;
constexpr float kSlashScale = 2.5f;
constexpr float kSlashDepth = 0.06f;

}  // namespace

Kappa::Kappa(const PlayerSetup& setup, int playerIndex, const CharacterStage& stage,
             const ParameterFile& file)
    : SheetCharacter(kKappaProfile, setup, playerIndex, stage, file,
                     /*mortalAttackStockMax=*/1, "data/texture/mortalattack_interface_kappa.png",
                     "data/texture/face_kappa.png") {}

// The picture is a static of Flash1, not a member of this object, so no handle here frees it;
// LoadCharacterResources loads it.
Kappa::~Kappa() { Flash1::Picture.Release(); }

int Kappa::GetMortalAttackPower() const {
  return ScaledPlayerAttack(tunables::Kappa::MortalAttackPower, Difficulty());
}

// Without a frame of standing on either side the dash would never start, or the attack would end
// before the cut gave the body back its filter, leaving Kappa flying and untouchable.
std::int32_t Kappa::BeforeStop() {
  return std::max(1, tunables::Kappa::MortalAttackBeforeStop.Get());
}

std::int32_t Kappa::AfterStop() {
  return std::max(1, tunables::Kappa::MortalAttackAfterStop.Get());
}

HResult Kappa::InitCharacter() {
  slashActive_ = false;
  return SheetCharacter::InitCharacter();
}

HResult Kappa::LoadCharacterResources() {
  if (Failed(slash_.Load("data/texture/mortalattack_kappa.png")) ||
      Failed(attackSound1_.Load("data/sound/se_kappa_attack1.wav")) ||
      Failed(attackSound2_.Load("data/sound/se_kappa_attack2.wav"))) {
    return E_FAIL;
  }
  return Flash1::Picture.Load();
}

void Kappa::StartMortalAttack() {
  slashActive_ = true;
  actionCounter_ = 0;
  attackSound1_.Play();
  if (body_ && body_->Exists()) attackStart_ = body_->GetPositionMetres();
  // Fixed for the whole attack: the dash takes its direction from this angle and the standing
  // frames set it on the body again.
  attackAngle_ = BodyAngle();
  const platform::Vec2 position = BodyPosition();
  effects_->Add(std::make_shared<Flash1>(position.x, position.y, 0.0f, attackAngle_));
}

// With stops of 10 and 20, frames 1 to 9 stand, frame 10 starts the dash, frame 14 cuts, frames 15
// to 33 stand, and frame 34 returns false to end the attack.
bool Kappa::UpdateMortalAttack() {
  // In 64 bits: a damaged tuning file's stops may be as long as the type allows.
  const std::int64_t frame = ++actionCounter_;
  const std::int64_t before = BeforeStop();
  if (frame >= before + AfterStop() + kDashFrames) {
    slashActive_ = false;
    return false;
  }
  if (frame < before) {
    // Set again on each standing frame, so that a push from a contact cannot shift the place the
    // dash starts from.
    HoldAt(attackStart_);
  } else if (frame == before) {
    StartDash();
  } else if (frame == before + kDashFrames) {
    // The three frames since StartDash match no branch, which leaves the body to its dash
    // velocity.
    Cut();
  } else if (frame > before + kDashFrames) {
    HoldAt(attackEnd_);
  }
  return true;
}

void Kappa::CancelMortalAttack() {
  const std::int64_t before = BeforeStop();
  // With a first stop of 10 these are frames 10 to 13, when StartDash has run but Cut has not.
  // Outside them the body already has its normal filter.
  if (actionCounter_ >= before && actionCounter_ < before + kDashFrames) EndDash();
  slashActive_ = false;
}

void Kappa::HoldAt(const platform::Vec2& position) {
  if (body_) body_->SetTransformMetres(position, attackAngle_);
}

void Kappa::StartDash() {
  // The angle splits the speed into its parts: facing right, at 0, gives (speed, 0), and facing up
  // the screen, at minus a quarter turn, gives (0, -speed).
  const float speed = box2d::ToMetres(tunables::Kappa::MortalAttackMove);
  if (body_)
    body_->SetVelocityMetres(std::cos(attackAngle_) * speed, std::sin(attackAngle_) * speed);
  // Through enemies, bullets and the partner; still stopped by walls, still picking up items.
  if (body_) body_->SetFilter(box2d::CollisionCategory::DashingCharacter, 0);
  attackSound2_.Play();
}

void Kappa::Cut() {
  if (body_ && body_->Exists()) attackEnd_ = body_->GetPositionMetres();
  const platform::Vec2 path{attackEnd_.x - attackStart_.x, attackEnd_.y - attackStart_.y};
  // A path from (2, 3) to (6, 3) has length 4 and angle 0. The box centre then lies 2 back from
  // the end, at (4, 3), and reaches 2 either way, so it spans the path from start to end.
  const float length = std::sqrt(path.x * path.x + path.y * path.y);
  // Along the path actually travelled; a dash stopped at once still cuts a sliver.
  const box2d::QueryBox box{.origin = attackEnd_,
                            .angle = std::atan2(path.y, path.x),
                            .offset = -length / 2,
                            .halfLength = length / 2,
                            .halfWidth = box2d::ToMetres(tunables::Kappa::MortalAttackWidth) / 2};
  // His own body stands at the end of the box, so the query can report him too.
  const box2d::ObjectOnBox2D* self = this;
  box2d::ForEachInBox(*world_, box, [&](box2d::ObjectOnBox2D& owner) {
    // One call per overlapping fixture; only enemies and spawners answer it.
    if (&owner != self) owner.HitByCharacterAttack(GetMortalAttackPower());
  });
  EndDash();
}

// The filter must match the one SheetCharacter::CreateBody gives a new body. Clearing the velocity
// keeps him from sliding on past the end of the dash.
void Kappa::EndDash() {
  if (body_) body_->SetVelocityMetres(0, 0);
  if (body_) body_->SetFilter(box2d::CollisionCategory::Character, 0);
}

void Kappa::DrawFrontEffect(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  // The slash first shows on the frame after StartDash and stays through the second stop.
  if (State() != CharacterState::MortalAttack || !slashActive_ || actionCounter_ <= BeforeStop()) {
    return;
  }
  // The cells lie in one row and repeat: frame 30 uses cell 3, whose left edge is at 384.
  const std::int32_t left = actionCounter_ % kSlashCellCount * kSlashCellSide;
  const platform::Vec2 position = BodyPosition();
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Device().SetBlend(platform::kAdditiveBlend);
  // The quarter turn cancels the angle of a body facing up the screen, so the cell is drawn
  // upright in that case.
  sprite.SetTransform(platform::MatrixScaling(kSlashScale, kSlashScale, 1) *
                      platform::MatrixRotationZ(BodyAngle() + kQuarterTurn) *
                      platform::MatrixTranslation(position.x, position.y, kSlashDepth) * view);
  sprite.Draw(slash_.Get(), platform::Rect{left, 0, left + kSlashCellSide, kSlashCellSide},
              {64, 40, 0}, {}, platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
