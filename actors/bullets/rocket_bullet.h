/*
 * Declares a shell that ends in an explosion, along with the settings it is built from. The
 * settings split in two: speed and frames stay in the rocket, while power, range, push and effect
 * scale pass to `ExplosibleBullet`. Contacts reach `UpdateBullet` only through `explode_`.
 */
#pragma once

#include "actors/bullets/character_bullet.h"
#include "actors/bullets/explosible_bullet.h"
#include "engine/object_on_pool.h"
#include "engine/sound_manager.h"
#include "engine/texture_manager.h"

namespace ostrel_game {

struct RocketParameters {
  /// The blast's damage.
  std::int32_t attackPower = 0;
  float speed = 0;
  // Counted in updates, the last of which ends the rocket: 60 allows 59 updates of flight, and 0
  // or 1 ends it at the first.
  std::uint32_t aliveFrames = 0;
  float explosionRange = 0;
  float explosionPower = 0;
  float effectScale = 0;
};

/// The rocket launcher's shell: it flies straight and blows up on the first thing it meets. At the
/// end of its life it vanishes without a blast.
class RocketBullet final : public ExplosibleBullet,
                           public CharacterBullet,
                           public varnellibrary::ObjectOnPool<RocketBullet> {
 public:
  RocketBullet(const RocketParameters& parameters, std::weak_ptr<box2d::Body> shooter);

  // Fills the static handles that all rockets share; on failure some of them may already be
  // loaded.
  [[nodiscard]] static HResult LoadResources();
  static void ReleaseResources();

  void Draw(platform::SpriteBatch& sprite, const platform::Matrix& view) const override;

  void PostSolveWithEnemySpawnObject(EnemySpawnObject&, const box2d::ContactInfo&) override;
  void PostSolveWithPlayerTurret(PlayerTurret&, const box2d::ContactInfo&) override;
  void PostSolveWithMapchipInvisibleWall(MapchipInvisibleWall&, const box2d::ContactInfo&) override;
  void PostSolveWithCharacter(CharacterBase&, const box2d::ContactInfo&) override;
  void PostSolveWithEnemy(EnemyBase&, const box2d::ContactInfo&) override;

 private:
  // False means the rocket is over, whether it blew up, ran out of frames or lost its body.
  bool UpdateBullet() override;
  void CreateBody(const platform::Vec2& position, float angle, box2d::Box2DManager& world) override;

  static inline TextureHandle picture_;
  static inline SoundHandle explosionSound_;

  float speed_;
  std::uint32_t aliveFrames_;
  // Set by the contact handlers and never cleared, since a rocket blows up at most once.
  bool explode_ = false;
  std::uint32_t age_ = 0;
};

}  // namespace ostrel_game
