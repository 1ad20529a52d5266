/*
 * Switches a fired bullet from ignoring characters to meeting them, and limits its damage to one
 * victim. `Start` clears the character bit in the body's filter, and `Update` sets it again, once,
 * when the bullet no longer overlaps its shooter. `PostSolve` and `Strike` share `victim_`,
 * `lastReported_` and `damageSent_` to match the two halves of one contact.
 */
#include "actors/bullets/character_bullet.h"

#include <cmath>

namespace ostrel_game {
namespace {

using box2d::FilterWord;

constexpr std::uint16_t kCharacterBit = 0x0001;

FilterWord WordOf(FilterWord word, bool meetsCharacters) {
  const auto mask = static_cast<std::uint16_t>(word >> 16);
  // The mask is the high half of the word, and the low half stays as it was: 0x00030008 becomes
  // 0x00020008 when characters are masked out.
  const std::uint16_t meets =
      meetsCharacters ? mask | kCharacterBit : mask & static_cast<std::uint16_t>(~kCharacterBit);
  return FilterWord{meets} << 16 | (word & 0xFFFF);
}

void SetMeetsCharacters(box2d::Body& body, bool meets) {
  const auto filter = body.GetFilter();
  if (!filter) return;
  body.SetFilter(WordOf(filter->first, meets), filter->second);
}

}  // namespace

void CharacterBullet::Start(const platform::Vec2& position, float angle, box2d::Box2DManager& world,
                            EffectList& effects) {
  effects_ = &effects;
  CreateBody(position, angle, world);
  if (body_) SetMeetsCharacters(*body_, false);
}

bool CharacterBullet::Update() {
  if (insideShooter_ && body_ && body_->Exists() && !StillInsideShooter()) {
    insideShooter_ = false;
    SetMeetsCharacters(*body_, true);
  }
  return UpdateBullet();
}

bool CharacterBullet::StillInsideShooter() const {
  const std::shared_ptr<box2d::Body> shooter = shooter_.lock();
  // A shooter without a solid fixture has nothing to leave.
  return shooter && body_->LooseBoundsOverlap(*shooter);
}

void CharacterBullet::PostSolve(box2d::ObjectOnBox2D& other, const box2d::ContactInfo& info) {
  // The two halves of one report come in either order: the victim's half deals the damage, and
  // this bullet's own half, `Strike`, names the victim.
  if (damageSent_ || (victim_ && victim_ != &other)) return;
  other.PostSolveWithBullet(*this, info);
  lastReported_ = &other;
  damageSent_ = victim_ == &other;
}

bool CharacterBullet::Strike(const box2d::ObjectOnBox2D& victim) {
  if (victim_) return false;
  victim_ = &victim;
  // If the victim's half came first, its damage is already dealt and this closes the bullet;
  // otherwise `PostSolve` still lets that one victim through.
  damageSent_ = lastReported_ == &victim;
  return true;
}

platform::Vec2 CharacterBullet::Position() const {
  return body_ ? body_->GetPositionPixels() : platform::Vec2{};
}

float CharacterBullet::FlightAngle() const {
  const platform::Vec2 velocity = body_ ? body_->GetVelocityPixels() : platform::Vec2{};
  // A body at rest, or none, gives an angle of 0.
  return std::atan2(velocity.y, velocity.x);
}

}  // namespace ostrel_game
