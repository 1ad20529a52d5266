#pragma once

#include "platform/geometry.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/physics/box2d_manager.h"

// What the rocket, the missile and the mine have in common.
namespace ostrel_game {

class TextureHandle;

inline constexpr const char* kExplosionSound = "data/sound/se_explosion1.wav";
inline constexpr float kShellDepth = 0.07f;
/// Under characters, bullets and effects.
inline constexpr float kMineDepth = 0.9f;

/// A shell of `width` along its flight and `height` across, flying at `speed` along `angle`.
std::shared_ptr<box2d::Body> CreateShellBody(box2d::ObjectOnBox2D& owner,
                                             const platform::Vec2& position, float angle,
                                             float width, float height, float density,
                                             box2d::Box2DManager& world, float speed);

/// Where a shell is drawn: turned to where it flies, at `position` (pixels).
platform::Matrix ShellMatrix(const platform::Vec2& position, const platform::Vec2& velocity,
                             float depth);

/// The whole picture, its point `pivot` at the transform's origin, with alpha blending.
void DrawShell(platform::SpriteBatch& sprite, const TextureHandle& picture,
               const platform::Vec3& pivot, const platform::Matrix& transform);

}  // namespace ostrel_game
