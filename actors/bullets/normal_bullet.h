#pragma once

#include "actors/bullets/character_bullet.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"
#include "platform/color.h"

namespace ostrel_game {

/// The glowing round of the rifles, the shotguns and the player turret. It dies silently on a wall
/// and with a spark and a sound on whatever it strikes.
class NormalBullet final : public CharacterBullet,
                           public varnellibrary::ObjectOnPool<NormalBullet> {
 public:
  /// Tinted by `color`.
  NormalBullet(const BulletParameters& parameters, platform::Color color,
               std::weak_ptr<box2d::Body> shooter);

  /// What every normal bullet shares; the `CharacterBulletManager` loads it for a stage.
  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  void BeginContactWithEnemySpawnObject(EnemySpawnObject&, const box2d::ContactInfo&) override;
  void BeginContactWithCharacter(CharacterBase&, const box2d::ContactInfo&) override;
  void BeginContactWithEnemy(EnemyBase&, const box2d::ContactInfo&) override;
  void PostSolveWithEnemySpawnObject(EnemySpawnObject&, const box2d::ContactInfo&) override;
  void PostSolveWithPlayerTurret(PlayerTurret&, const box2d::ContactInfo&) override;
  void PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&, const box2d::ContactInfo&) override;
  void PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) override;
  void PostSolveWithEnemy(EnemyBase&, const box2d::ContactInfo&) override;

  std::uint32_t Age() const { return age_; }
  bool IsDead() const { return dead_; }

 private:
  bool UpdateBullet() override;
  void CreateBody(const platform::Vec2& position, float angle, box2d::Box2DManager& world) override;
  void Hit(const box2d::ObjectOnBox2D& victim);

  static inline SoundHandle hitSound_;
  static inline TextureHandle picture_;

  float speed_;
  std::uint32_t aliveFrames_;
  platform::Color color_;
  bool dead_ = false;
  std::uint32_t age_ = 0;
};

}  // namespace ostrel_game
