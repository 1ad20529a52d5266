/*
 * Builds, sparks and draws the simple box-shaped rounds, leaving whatever differs between them
 * (fixture, spin damping, scale, colour) to the caller. It keeps no state: the body goes back to
 * the caller, the spark goes to the effect list, and the animation follows from the age passed in.
 */
#include "actors/bullets/plain_bullet_parts.h"

#include "actors/effects/burst_effects.h"
#include "actors/effects/effect_list.h"
#include "app/batch.h"
#include "engine/texture_manager.h"

namespace ostrel_game {
namespace {

constexpr int kFrames = 14;
constexpr int kFrameSide = 128;
/// The head of the round, near the right end of its frame.
constexpr platform::Vec3 kHead{106, 64, 0};
constexpr float kBulletDepth = 0.07f;

}  // namespace

std::shared_ptr<box2d::Body> CreatePlainBulletBody(box2d::ObjectOnBox2D& owner,
                                                   const platform::Vec2& position, float angle,
                                                   box2d::Box2DManager& world,
                                                   const box2d::FixtureTemplate& fixture,
                                                   float angularDamping, float speed) {
  std::shared_ptr<box2d::Body> body =
      world.CreateDynamicBoxBody(owner, position.x, position.y, angle, 5, 5, fixture);
  // The second damping is 0, so the round keeps its speed in flight; only the spin is damped, as
  // the caller chooses.
  body->SetDamping(angularDamping, 0);
  body->SetBullet(true);
  body->SetVelocityByAngle(speed, angle);
  return body;
}

void AddSpark(EffectList& effects, const box2d::ContactInfo& info, const platform::ColorF& color) {
  effects.Add(BulletHitEffect1::CreateShared(info.x, info.y, color));
}

void DrawBulletGlow(platform::SpriteBatch& sprite, const TextureHandle& picture, std::uint32_t age,
                    float scale, const platform::Vec2& position, float flightAngle,
                    platform::Color color, const platform::Matrix& view) {
  // The frames are stacked in one column and repeat: age 30 gives 30 % 14 = 2, so the cell starts
  // at 2 * 128 = 256.
  const int top = static_cast<int>(age % kFrames) * kFrameSide;
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.Device().SetBlend(platform::kShadedLightBlend);
  // The order matters: scaling and turning happen about `kHead`, the pivot, before the move to the
  // body. The head thus sits on the body's position and the tail trails behind.
  sprite.SetTransform(platform::MatrixScaling(scale, scale, 1) *
                      platform::MatrixRotationZ(flightAngle) *
                      platform::MatrixTranslation(position.x, position.y, kBulletDepth) * view);
  sprite.Draw(picture.Get(), platform::Rect{0, top, kFrameSide, top + kFrameSide}, kHead, {},
              color);
  sprite.End();
}

}  // namespace ostrel_game
