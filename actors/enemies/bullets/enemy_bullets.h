#pragma once

#include <cstdint>

#include "actors/enemies/bullets/enemy_bullet.h"
#include "engine/object_on_pool.h"

// The five enemy bullets. Each class's picture and hit sound are shared by all its bullets and
// held by the `EnemyBulletManager` from its `LoadResources` to its destructor.
namespace ostrel_game {

/// The red comet of the foot soldiers and the great eye.
class EnemyNormalBullet final : public EnemyBullet,
                                public varnellibrary::ObjectOnPool<EnemyNormalBullet> {
 public:
  /// `lifetime` in frames: the bullet goes in its `lifetime`-th update.
  EnemyNormalBullet(std::int32_t attackPower, float speed, std::int32_t lifetime)
      : EnemyBullet(attackPower, speed), lifetime_(lifetime) {}

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

 private:
  Shape BodyShape() const override { return {false, 5, 0.01f}; }
  const SoundHandle& HitSound() const override { return hitSound_; }

  static inline TextureHandle picture_;
  static inline SoundHandle hitSound_;

  std::int32_t lifetime_;
};

/// A blue ball of snow from the snow spirit.
class EnemySnowBullet final : public EnemyBullet,
                              public varnellibrary::ObjectOnPool<EnemySnowBullet> {
 public:
  static constexpr std::int32_t kLifetime = 600;

  EnemySnowBullet(std::int32_t attackPower, float speed) : EnemyBullet(attackPower, speed) {}

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

 private:
  Shape BodyShape() const override { return {true, 20, 0.5f}; }
  const SoundHandle& HitSound() const override { return hitSound_; }

  static inline TextureHandle picture_;
  static inline SoundHandle hitSound_;
};

/// A small spinning snowflake from the snow enemies.
class EnemySnowBullet1 final : public EnemyBullet,
                               public varnellibrary::ObjectOnPool<EnemySnowBullet1> {
 public:
  static constexpr std::int32_t kLifetime = 5000;

  EnemySnowBullet1(std::int32_t attackPower, float speed) : EnemyBullet(attackPower, speed) {}

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  float Spin() const { return spin_; }

 private:
  Shape BodyShape() const override { return {true, 5, 0.01f}; }
  const SoundHandle& HitSound() const override { return hitSound_; }
  void OnStart(float angle) override;

  static inline TextureHandle picture_;
  static inline SoundHandle hitSound_;

  float spin_ = 0;
};

/// The snow spirit's weaving shot: it swings from 90 degrees to one side of its launch angle to
/// 90 degrees to the other, two degrees a frame.
class EnemyShakeBullet final : public EnemyBullet,
                               public varnellibrary::ObjectOnPool<EnemyShakeBullet> {
 public:
  static constexpr std::int32_t kLifetime = 600;

  EnemyShakeBullet(std::int32_t attackPower, float speed) : EnemyBullet(attackPower, speed) {}

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  float Heading() const { return heading_; }
  /// 0 while turning up, 1 while turning down.
  std::int32_t SwingDirection() const { return swingDirection_; }

 private:
  Shape BodyShape() const override { return {false, 20, 0.01f}; }
  const SoundHandle& HitSound() const override { return hitSound_; }
  void OnStart(float angle) override;

  static inline TextureHandle picture_;
  static inline SoundHandle hitSound_;

  std::int32_t swingDirection_ = 0;
  /// Degrees.
  float spin_ = 0;
  float heading_ = 0;
  float upperHeading_ = 0;
  float lowerHeading_ = 0;
};

/// One link of the small eyes' laser: a stream of them draws a line.
class EnemyLaserBullet final : public EnemyBullet,
                               public varnellibrary::ObjectOnPool<EnemyLaserBullet> {
 public:
  /// Flies at the laser's tuned speed.
  EnemyLaserBullet(std::int32_t attackPower, float drawScale);

  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  /// Ends when it hits, or at the laser's tuned lifetime.
  bool Update() override;
  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

 private:
  Shape BodyShape() const override { return {false, 32, 0.01f}; }
  const SoundHandle& HitSound() const override { return hitSound_; }

  static inline TextureHandle picture_;
  static inline SoundHandle hitSound_;

  float drawScale_;
};

}  // namespace ostrel_game
