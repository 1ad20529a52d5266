#pragma once

#include <cstdint>
#include <memory>

#include "actors/enemies/enemy_base.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

enum class SnowSlaveEnemyState : std::int32_t {
  Idle = 0,
  /// Turns toward its target and follows it.
  Chase = 1,
  /// Stands turning, its ring spinning up, for 51 frames.
  Charge = 2,
  /// The first kind: three shots a frame for 61 frames.
  Burst = 3,
  /// The second kind: a fan of shots a frame from points around itself.
  Fan = 4,
  Rest = 5,
  /// Waits, fades and is dropped; no sound, no effect, no item.
  Dying = 6,
};

/// A snow sprite inside a ring of ice. It waits until a player comes near or it is hurt, follows
/// its target, and when close enough charges up and fires: a burst (variant 0) or a fan
/// (variant 1).
class SnowSlaveEnemy final : public EnemyBase, public varnellibrary::ObjectOnPool<SnowSlaveEnemy> {
 public:
  /// 0 for the burst, 1 for the fan.
  SnowSlaveEnemy(std::int32_t variant, const DifficultyLevel& level,
                 const ParameterFile& file = ParameterFile::Instance());

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  void Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets, EffectList& effects,
             ObjectManager& objects, const platform::Vec2& position) override;
  bool Update(const Players& players) override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  /// Turns toward the target by at most `step` radians, never past it.
  void TurnToTarget(float step);
  /// Pushes along the heading, up to the chasing speed.
  void MoveForward();

  SnowSlaveEnemyState State() const { return state_; }
  std::int32_t Variant() const { return variant_; }

 private:
  /// False once a dying enemy is to be dropped.
  bool UpdateState(const std::shared_ptr<CharacterBase>& chosen, float distance);
  void Burst();
  void Fan();
  void EndAttack(std::uint32_t extraCooldown);

  static inline TextureHandle picture_;
  static inline TextureHandle ring_;
  static inline SoundHandle shotSound_;
  static inline SoundHandle fanSound_;
  static inline SoundHandle chargeSound_;

  std::int32_t shotPower_;
  std::int32_t shot2Power_;
  SnowSlaveEnemyState state_ = SnowSlaveEnemyState::Idle;
  std::int32_t variant_;
  std::weak_ptr<CharacterBase> target_;
  std::uint32_t frameCounter_ = 0;
  std::uint32_t cooldown_ = 0;
  float fadeAlpha_ = 255;
  float ringAngle_ = 0;
  float ringSpin_ = 0.2f;
};

}  // namespace ostrel_game
