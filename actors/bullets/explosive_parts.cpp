/*
 * Makes and draws what explosive bullets share: a shell's body gets its course as a velocity, and
 * `ShellMatrix` reads a velocity back to turn the picture.
 */
#include "actors/bullets/explosive_parts.h"

#include <cmath>

#include "app/batch.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

std::shared_ptr<box2d::Body> CreateShellBody(box2d::ObjectOnBox2D& owner,
                                             const platform::Vec2& position, float angle,
                                             float width, float height, float density,
                                             box2d::Box2DManager& world, float speed) {
  std::shared_ptr<box2d::Body> body =
      world.CreateDynamicBoxBody(owner, position.x, position.y, angle, width, height,
                                 {.density = density,
                                  .friction = 1,
                                  .restitution = 0,
                                  .filter = box2d::CollisionCategory::CharacterBullet});
  // Asks for continuous collision against moving bodies as well, so that a fast, thin shell does
  // not pass through one between two steps.
  body->SetBullet(true);
  body->SetDamping(100, 0);
  body->SetVelocityByAngle(speed, angle);
  return body;
}

platform::Matrix ShellMatrix(const platform::Vec2& position, const platform::Vec2& velocity,
                             float depth) {
  // Turned about its own origin first, then moved; the other order would swing it around the
  // world's origin. A velocity of (0, 5) gives a quarter turn, and a zero velocity none.
  return platform::MatrixRotationZ(std::atan2(velocity.y, velocity.x)) *
         platform::MatrixTranslation(position.x, position.y, depth);
}

void DrawShell(platform::SpriteBatch& sprite, const TextureHandle& picture,
               const platform::Vec3& pivot, const platform::Matrix& transform) {
  BeginBatch(sprite, platform::kSpriteBlendAndSort);
  sprite.SetTransform(transform);
  sprite.Draw(picture.Get(), std::nullopt, pivot, {}, platform::kWhite);
  sprite.End();
}

}  // namespace ostrel_game
