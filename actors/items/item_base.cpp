#include "actors/items/item_base.h"

#include "app/batch.h"
#include "stage/physics/box2d_manager.h"

namespace ostrel_game {
namespace {

constexpr float kItemDepth = 0.125f;
/// A sensor that only characters overlap.
constexpr box2d::FixtureTemplate kItemFixture{0, 0, 0, box2d::CollisionCategory::Item, 0};

}  // namespace

void ItemBase::Init(float x, float y, float angle, box2d::Box2DManager* world, EffectList*,
                    CharacterBulletManager*) {
  body_ = world->CreateStaticCircleBodyFromDef(kItemFixture, /*sensor=*/true, *this, x, y, angle,
                                               kRadius);
}

void ItemBase::Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const {
  if (!body_ || !body_->Exists()) return;
  const platform::Vec2 position = body_->GetPositionPixels();
  // The icons are round and drawn as they lie, without the quarter turn of the upright art.
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform(platform::MatrixRotationZ(body_->GetAngle()) *
                      platform::MatrixTranslation(position.x, position.y, kItemDepth) * view);
  sprite.Draw(Picture.Get(), cell_, {32, 32, 0}, {}, platform::kWhite);
  sprite.End();
}

void ItemBase::BeginContactWithCharacter(CharacterBase&, const box2d::ContactInfo&) {
  taken_ = true;
}

}  // namespace ostrel_game
