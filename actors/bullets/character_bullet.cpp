#include "actors/bullets/character_bullet.h"

#include <cmath>

namespace ostrel_game {
namespace {

using box2d::FilterWord;

constexpr std::uint16_t kCharacterBit = 0x0001;

FilterWord WordOf(const b2Filter& filter, bool meetsCharacters) {
  const std::uint16_t mask =
      meetsCharacters ? filter.maskBits | kCharacterBit : filter.maskBits & ~kCharacterBit;
  return FilterWord{mask} << 16 | filter.categoryBits;
}

void SetMeetsCharacters(box2d::Body& handle, bool meets) {
  const b2Body* body = handle.Get();
  if (!body || !body->GetFixtureList()) return;
  const b2Filter& filter = body->GetFixtureList()->GetFilterData();
  handle.SetFilter(WordOf(filter, meets), filter.groupIndex);
}

/// The library grows the boxes it sorts fixtures by; this grows the tight ones alike.
b2AABB Enlarged(const b2Fixture& fixture) {
  b2AABB box = fixture.GetAABB(0);
  const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
  box.lowerBound -= margin;
  box.upperBound += margin;
  return box;
}

/// A character's only fixture, or the turret's solid one beside its sensor.
const b2Fixture* BodyFixture(b2Body& body) {
  // The library offers a fixture's user data only to those who may change it.
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->GetUserData().pointer == 0) return fixture;
  }
  return nullptr;
}

}  // namespace

void CharacterBullet::Start(const platform::Vec2& position, float angle, box2d::Box2DManager& world,
                            EffectList& effects) {
  effects_ = &effects;
  CreateBody(position, angle, world);
  if (body_) SetMeetsCharacters(*body_, false);
}

bool CharacterBullet::Update() {
  if (insideShooter_ && body_ && body_->Get() && !StillInsideShooter()) {
    insideShooter_ = false;
    SetMeetsCharacters(*body_, true);
  }
  return UpdateBullet();
}

bool CharacterBullet::StillInsideShooter() const {
  const std::shared_ptr<box2d::Body> shooter = shooter_.lock();
  b2Body* shooterBody = shooter ? shooter->Get() : nullptr;
  const b2Fixture* shooterFixture = shooterBody ? BodyFixture(*shooterBody) : nullptr;
  const b2Fixture* fixture = body_->Get()->GetFixtureList();
  // A shooter without a solid fixture has nothing to leave.
  if (!shooterFixture || !fixture) return false;
  return b2TestOverlap(Enlarged(*fixture), Enlarged(*shooterFixture));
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
  damageSent_ = lastReported_ == &victim;
  return true;
}

platform::Vec2 CharacterBullet::Position() const {
  return body_ ? body_->GetPositionPixels() : platform::Vec2{};
}

float CharacterBullet::FlightAngle() const {
  const platform::Vec2 velocity = body_ ? body_->GetVelocityPixels() : platform::Vec2{};
  return std::atan2(velocity.y, velocity.x);
}

}  // namespace ostrel_game
