/*
 * Gives the characters their common body, drawing, dodge and placing attack, with the differences
 * taken from a CharacterProfile. The constructor reads the tuning values, and InitCharacter later
 * loads the pictures and makes the body. Dodges and special attacks share actionCounter_, so each
 * start method sets it to zero before its update method counts.
 */
#include "actors/characters/sheet_character.h"

#include <numbers>

#include "app/batch.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

constexpr platform::Rect kBodyCell{0, 0, 48, 48};
/// New bodies face up the screen.
constexpr float kStartAngle = -std::numbers::pi_v<float> / 2;

// Section "Kappa" and name "MoveSpeed" give "Kappa.MoveSpeed".
std::string KeyOf(const CharacterProfile& profile, const char* name) {
  return std::string(profile.section) + "." + name;
}

}  // namespace

// The profile is kept by reference, so it must outlive the character; the profiles are constants
// at namespace scope.
SheetCharacter::SheetCharacter(const CharacterProfile& profile, const PlayerSetup& setup,
                               int playerIndex, const CharacterStage& stage,
                               const ParameterFile& file, std::int32_t mortalAttackStockMax,
                               std::string mortalAttackIconPath, std::string facePath)
    : CharacterBase(setup, playerIndex, stage, file.GetFloat(KeyOf(profile, "MoveSpeed")),
                    file.GetString(KeyOf(profile, "MortalAttackName")), mortalAttackStockMax,
                    file.GetInt(KeyOf(profile, "MortalAttackReloadTime")),
                    std::move(mortalAttackIconPath), std::move(facePath)),
      profile_(profile),
      bodyTuning_(ReadBody(profile, file)) {}

RoundBodyTuning SheetCharacter::ReadBody(const CharacterProfile& profile,
                                         const ParameterFile& file) {
  const auto key = [&](const char* name) { return file.GetFloat(KeyOf(profile, name)); };
  // Matched by position, so the order must stay that of RoundBodyTuning.
  return {key("BodyRadius"),      key("BodyDensity"),        key("BodyFriction"),
          key("BodyRestitution"), key("BodyAngularDamping"), key("BodyLinearDamping")};
}

HResult SheetCharacter::InitCharacter() {
  // The first failure stops the loading and leaves the body unmade.
  if (Failed(sheet_.Load(profile_.sheetPath)) || Failed(LoadCharacterResources())) return E_FAIL;
  CreateBody();
  return S_OK;
}

void SheetCharacter::CreateBody() {
  const RoundBodyTuning& tuning = bodyTuning_;
  const box2d::FixtureTemplate fixture{tuning.density, tuning.friction, tuning.restitution,
                                       box2d::CollisionCategory::Character, 0};
  // The body starts at the origin and reports its contacts with this object as the owner.
  body_ = world_->CreateDynamicCircleBody(*this, 0, 0, kStartAngle, tuning.radius, fixture);
  body_->SetDamping(tuning.angularDamping, box2d::ToMetres(tuning.linearDamping));
  // Contacts never turn a character; only its player does.
  body_->SetFixedRotation(true);
  UpdateMatrices();
}

void SheetCharacter::DrawBody(platform::SpriteBatch& sprite, const platform::Matrix& view,
                              const platform::ColorF& color) const {
  platform::SamplerState sampler = kGameFiltering;
  if (profile_.pointMinification) sampler.minification = platform::Filter::Point;
  BeginBatch(sprite, platform::kSpriteBlendAndSort, sampler);
  sprite.SetTransform(BodyMatrix() * view);
  sprite.Draw(sheet_.Get(), kBodyCell, profile_.centre, {}, color.ToArgb());
  sprite.End();
}

void SheetCharacter::StartDodge(float angle) {
  const platform::Vec2 position = BodyPosition();
  // The impulse acts at the body's own position, and its strength is read from the tuning at each
  // dodge.
  if (body_) body_->ApplyImpulseByAngle(profile_.dodgeImpulse, angle, position.x, position.y);
  actionCounter_ = 0;
}

bool SheetCharacter::UpdateDodge() {
  ++actionCounter_;
  // A dodge time of 20 returns true for counts 1 to 20 and false at 21.
  return static_cast<float>(actionCounter_) <= profile_.dodgeTime.Get();
}

void PlacingCharacter::StartMortalAttack() { actionCounter_ = 0; }

bool PlacingCharacter::UpdateMortalAttack() {
  constexpr std::int32_t kPlaceFrame = 10;
  constexpr std::int32_t kEndFrame = 12;
  ++actionCounter_;
  if (actionCounter_ >= kEndFrame) return false;
  // Tested for equality so that one attack places one object; frame 11 still runs and frame 12
  // ends it.
  if (actionCounter_ == kPlaceFrame) Place();
  return true;
}

}  // namespace ostrel_game
