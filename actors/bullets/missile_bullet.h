#pragma once

#include <memory>

#include "actors/bullets/character_bullet.h"
#include "actors/bullets/explosible_bullet.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

struct MissileParameters {
  /// The blast's damage.
  std::int32_t attackPower = 0;
  float speed = 0;
  std::uint32_t aliveFrames = 0;
  /// Frames of straight flight before it starts to home.
  std::uint32_t straightTime = 0;
  /// Radians a frame.
  float rotSpeed = 0;
  float explosionRange = 0;
  float explosionPower = 0;
  float effectScale = 0;
};

/// The homing missile: it flies straight for a while, then turns onto the enemy that its shooter
/// had locked on to when it fired, trailing smoke, and blows up on the first thing it meets. Once
/// that enemy is gone it flies on straight. At the end of its life it vanishes without a blast.
class MissileBullet1 final : public ExplosibleBullet,
                             public CharacterBullet,
                             public varnellibrary::ObjectOnPool<MissileBullet1> {
 public:
  /// `target` may be empty.
  MissileBullet1(const MissileParameters& parameters, std::weak_ptr<box2d::Body> shooter,
                 std::weak_ptr<EnemyBase> target);

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  void PostSolveWithEnemySpawnObject(EnemySpawnObject&, const box2d::ContactInfo&) override;
  void PostSolveWithPlayerTurret(PlayerTurret&, const box2d::ContactInfo&) override;
  void PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&, const box2d::ContactInfo&) override;
  void PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) override;
  void PostSolveWithEnemy(EnemyBase&, const box2d::ContactInfo&) override;

 private:
  enum class State { Flying, Exploding };

  bool UpdateBullet() override;
  void CreateBody(const platform::Vec2& position, float angle, box2d::Box2DManager& world) override;
  void TurnToward(const platform::Vec2& target);
  void UpdateDrawMatrix();

  static inline TextureHandle picture_;
  static inline SoundHandle explosionSound_;

  float speed_;
  std::uint32_t aliveFrames_;
  float rotSpeed_;
  std::uint32_t straightTime_;
  State state_ = State::Flying;
  std::uint32_t age_ = 0;
  std::weak_ptr<EnemyBase> target_;
  platform::Matrix drawMatrix_;
};

}  // namespace ostrel_game
