#pragma once

#include <memory>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/matrix.h"
#include "platform/sprite_batch.h"
#include "stage/physics/box2d_manager.h"

// What the normal and the bound bullet have in common.
namespace ostrel_game {

class EffectList;
class TextureHandle;

inline constexpr const char* kBulletPicture = "data/texture/bullet01.png";
inline constexpr const char* kBulletHitSound = "data/sound/se_charbullet_hit1.wav";

inline constexpr float kNormalBulletScale = 0.28f;
inline constexpr float kBoundBulletScale = 0.23f;
/// A normal bullet's spin dies at once; a bound bullet's stays.
inline constexpr float kSpinlessDamping = 100;
inline constexpr float kFreeSpinDamping = 0;

inline constexpr platform::ColorF kBlueSpark{50.0f / 255, 50.0f / 255, 230.0f / 255, 1};
inline constexpr platform::ColorF kRedSpark{230.0f / 255, 50.0f / 255, 50.0f / 255, 1};

/// A small box flying at `speed` along `angle`, watched by the continuous solver.
std::shared_ptr<box2d::Body> CreatePlainBulletBody(box2d::ObjectOnBox2D& owner,
                                                   const platform::Vec2& position, float angle,
                                                   box2d::Box2DManager& world,
                                                   const box2d::FixtureTemplate& fixture,
                                                   float angularDamping, float speed);

/// Leaves a hit spark at the contact point.
void AddSpark(EffectList& effects, const box2d::ContactInfo& info, const platform::ColorF& color);

/// The glowing round pointing where it flies, its frame running with its age.
void DrawBulletGlow(platform::SpriteBatch& sprite, const TextureHandle& picture, std::uint32_t age,
                    float scale, const platform::Vec2& position, float flightAngle,
                    platform::Color color, const platform::Matrix& view);

/// The object that a typed handler names, as `PostSolve` names it: every family's class derives
/// from `ObjectOnBox2D` first, so that interface sits at the object's own address.
template <class Family>
const box2d::ObjectOnBox2D& AsContactObject(const Family& object) {
  return reinterpret_cast<const box2d::ObjectOnBox2D&>(object);
}

}  // namespace ostrel_game
