#pragma once

#include <cstdint>
#include <memory>

#include "actors/enemies/enemy_base.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

class EnemyManager;

enum class SiraYukiEnemyMode : std::int32_t {
  /// Waits, then chooses the next mode.
  Idle = 0,
  /// Turns back and forth, firing weaving shots.
  Spin = 1,
  /// Faces its target and scatters snow around itself, now and then straight at the target.
  Scatter = 2,
  /// Turns toward its target, streaming fast snow from points around itself.
  Stream = 3,
  /// Flashes, then calls a group of snow enemies.
  Summon = 4,
  /// Flashes, then raises its ice barrier again.
  RestoreBarrier = 5,
};

/// Shirayuki, the snow spirit of the summit and the boss of stage 6. Her ice barrier is the
/// shield that takes every hit first; once it breaks she spends a while raising it again, and
/// from then on she may also call snow enemies to her side. The stage script makes her, starts
/// her, gives her the stage's `EnemyManager`, updates, offers and draws her, and watches her hit
/// points: she never leaves by herself.
class SiraYukiEnemy final : public EnemyBase, public varnellibrary::ObjectOnPool<SiraYukiEnemy> {
 public:
  /// Its hit points and shots as `level` makes them.
  explicit SiraYukiEnemy(const DifficultyLevel& level,
                         const ParameterFile& file = ParameterFile::Instance());

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  void Start(box2d::Box2DManager& world, EnemyBulletManager& enemyBullets, EffectList& effects,
             ObjectManager& objects, const platform::Vec2& position) override;
  /// Always true.
  bool Update(const Players& players) override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;
  /// The damage rule, barrier first, and no push.
  void HitByExplosion(float impulseX, float impulseY, int damage) override;

  /// Where summoned groups go; not owned. Set right after `Start`.
  void SetEnemyManager(EnemyManager* manager) { enemyManager_ = manager; }

  SiraYukiEnemyMode Mode() const { return mode_; }
  /// The barrier's full strength on this difficulty.
  std::int32_t FullBarrier() const { return fullBarrier_; }
  std::int32_t BarrierRestores() const { return barrierRestores_; }

 private:
  void UpdateIdle(const Players& players);
  void UpdateSpin();
  void UpdateScatter();
  void UpdateStream();
  void UpdateSummon();
  void UpdateRestoreBarrier();
  void Flash();
  platform::Vec2 TargetPosition() const;

  static inline TextureHandle picture_;
  static inline TextureHandle barrier_;
  static inline SoundHandle ritualSound_;

  std::int32_t fullBarrier_;
  std::int32_t barrierRestores_ = 0;
  std::int32_t idleCounter_ = 0;
  std::int32_t shotTimer_ = 0;
  std::int32_t burstCounter_ = 0;
  std::int32_t ritualCounter_ = 0;
  std::int32_t spinDirection_ = 1;
  std::int32_t spinFlips_ = 0;
  EnemyManager* enemyManager_ = nullptr;
  float spinAngle_ = 0;
  SiraYukiEnemyMode mode_ = SiraYukiEnemyMode::Idle;
  std::int32_t icePower_;
  std::weak_ptr<CharacterBase> target_;
};

}  // namespace ostrel_game
