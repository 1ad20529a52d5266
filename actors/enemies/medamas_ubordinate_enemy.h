#pragma once

#include <cstdint>

#include "actors/enemies/enemy_base.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

enum class MedamasUbordinateEnemyState : std::int32_t {
  /// Drifts under a blast until nearly still.
  KnockedBack = 0,
  /// Roams, approaches and circles its target; the first state.
  Engage = 1,
  /// Stands, charges and fires a stream of lasers.
  Shoot = 2,
  /// Fades out.
  Dying = 3,
};

/// A small floating eye: it roams until a player comes near, approaches, charges with a glow and
/// fires a stream of lasers, then circles its target before the next stream.
class MedamasUbordinateEnemy final : public EnemyBase,
                                     public varnellibrary::ObjectOnPool<MedamasUbordinateEnemy> {
 public:
  static constexpr std::int16_t kNoTarget = 999;

  /// Its hit points and shots as `level` makes them.
  explicit MedamasUbordinateEnemy(const DifficultyLevel& level,
                                  const ParameterFile& file = ParameterFile::Instance());

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  void Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets, EffectList& effects,
             ObjectManager& objects, const platform::Vec2& position) override;
  bool Update(const Players& players) override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;
  /// Hit points only, whatever the shield; then the push, and the stream is broken off.
  void HitByExplosion(float impulseX, float impulseY, int damage) override;

  MedamasUbordinateEnemyState State() const { return state_; }
  std::int16_t Target() const { return target_; }

 private:
  struct Measure {
    std::int16_t candidate = kNoTarget;
    float distance = 100000;
    platform::Vec2 vector;
  };

  Measure MeasureTarget(const Players& players);
  void UpdateEngage(const Measure& measure);
  void UpdateShoot();
  void UpdateStrafe();
  bool UpdateDeath();
  void DrawChargeGlow(platform::SpriteBatch& sprite, const platform::Matrix& placement) const;
  void DrawSpin();

  static inline TextureHandle picture_;
  static inline SoundHandle shotSound_;
  static inline SoundHandle killSound_;
  static inline TextureHandle glow_;

  std::int32_t shotPower_;
  float spin_ = 0;
  float glowScale_ = 4;
  std::int16_t target_ = kNoTarget;
  MedamasUbordinateEnemyState state_ = MedamasUbordinateEnemyState::Engage;
  std::int32_t strafeCounter_ = 0;
  std::int32_t attackCounter_ = 0;
  std::int32_t blinkCounter_ = 0;
  std::int32_t evaluationCounter_ = 0;
  std::int32_t roamCounter_ = 0;
  std::int32_t fade_ = 0;
};

}  // namespace ostrel_game
