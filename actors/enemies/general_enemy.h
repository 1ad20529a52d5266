#pragma once

#include <cstdint>

#include "actors/enemies/enemy_base.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

enum class GeneralEnemyState : std::int32_t {
  /// Drifts under a blast until nearly still.
  KnockedBack = 0,
  /// Walks along random headings; the first state.
  Wander = 1,
  /// Roams, or homes in on a player and counts down to an attack.
  Approach = 2,
  /// Stands, warns, fires three bullets, stands again.
  Attack = 3,
  /// Spins, pauses, fades out.
  Dying = 4,
};

/// The foot soldier of every stage: it wanders, drifts toward the players, homes in on one, stops
/// to fire a spread of three after a pulsing warning, and reels when a blast hits it.
class GeneralEnemy final : public EnemyBase, public varnellibrary::ObjectOnPool<GeneralEnemy> {
 public:
  static constexpr std::int16_t kNoTarget = 999;

  /// Its hit points and shots as `level` makes them.
  explicit GeneralEnemy(const DifficultyLevel& level,
                        const ParameterFile& file = ParameterFile::Instance());

  /// What every general enemy shares; the `EnemyManager` loads it for a stage.
  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  void Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets, EffectList& effects,
             ObjectManager& objects, const platform::Vec2& position) override;
  bool Update(const Players& players) override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;
  /// Hit points only, whatever the shield; then the push, a spin and a stagger.
  void HitByExplosion(float impulseX, float impulseY, int damage) override;

  GeneralEnemyState State() const { return state_; }
  /// The index of the player it is locked on, or `kNoTarget`.
  std::int16_t Target() const { return target_; }

 private:
  struct Measure {
    std::int16_t candidate = kNoTarget;
    float distance = 100000;
    platform::Vec2 vector;
  };

  Measure MeasureTarget(const Players& players);
  void UpdateWander();
  void UpdateApproach(const Measure& measure);
  void UpdateAttack(const Players& players, const Measure& measure);
  /// False once the enemy has faded out.
  bool UpdateDeath();
  void DrawAttackWarning(platform::SpriteBatch& sprite, const platform::Matrix& rotation,
                         const platform::Matrix& placement) const;

  void DrawAimOffset();
  void DrawJitter();
  void FaceAlong(const platform::Vec2& awayFromTarget);
  void TurnRandomly();
  void Fire();

  static inline TextureHandle picture_;
  static inline SoundHandle shotSound_;
  static inline SoundHandle killSound_;

  std::int32_t shotPower_;
  std::int16_t target_ = kNoTarget;
  std::int16_t attackCounter_ = 0;
  GeneralEnemyState state_ = GeneralEnemyState::Wander;
  std::int32_t approachCounter_ = 1;
  std::int32_t fade_ = 0;
  std::int32_t jitter_ = 0;
  std::int32_t wanderCounter_ = 0;
  std::int32_t wanderWait_ = 0;
  std::int32_t warningAlpha_ = 0;
  float warningScale_ = 1;
  platform::Vec2 aimOffset_;
  std::int32_t evaluationCounter_ = 0;
  std::int32_t roamCounter_ = 0;
};

}  // namespace ostrel_game
